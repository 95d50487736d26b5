velorin_test(engine_tests LIBS platform ${VELORIN_SDL2} libzip::zip SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EngineGfxTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineLoopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineResourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuadClipTest.cpp)
