velorin_test(patients_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PatientTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatientPictureTest.cpp)
