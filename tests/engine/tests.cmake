velorin_test(engine_tests LIBS platform velorin_packbuilder ${VELORIN_SDL2} libzip::zip SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EngineGfxTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineLoopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineResourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuadClipTest.cpp)

# The pixel tests again in a window under Xvfb, drawn with OpenGL.
add_test(NAME engine_gfx_opengl_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_gfx_xvfb.sh $<TARGET_FILE:engine_tests>)
set_tests_properties(engine_gfx_opengl_xvfb PROPERTIES TIMEOUT 120)
