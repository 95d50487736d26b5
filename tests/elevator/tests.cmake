velorin_test(elevator_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ElevatorRideTest.cpp)
