velorin_test(tutorial_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TutorialGateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialChainTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialPackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialPlayTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWindowTest.cpp)
