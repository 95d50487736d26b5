velorin_test(hud_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HudTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudAlertTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudStageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudPackTest.cpp)
