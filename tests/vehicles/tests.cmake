velorin_test(vehicle_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TransportFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleSheetsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleJourneyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransportPointsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleStageTest.cpp)
