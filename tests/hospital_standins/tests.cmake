velorin_test(hospital_standins_tests LIBS hospital SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StandInsTest.cpp)
