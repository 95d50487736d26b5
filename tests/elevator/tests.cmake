velorin_test(elevator_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorPointTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorRideTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorStageTest.cpp)
