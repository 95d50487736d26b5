velorin_test(floor_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FloorLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorLifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorPackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorPointerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloorSessionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialGatesTest.cpp)
