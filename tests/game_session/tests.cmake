velorin_test(game_session_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LoadingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageHarnessTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePackTest.cpp)
