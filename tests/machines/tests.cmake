velorin_test(machine_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MachineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriagePictureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreatmentSoundsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineKindsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineAtWorkPictureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MachineFloorTest.cpp)
