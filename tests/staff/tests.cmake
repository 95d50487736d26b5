velorin_test(staff_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CarriableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NurseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NursePathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServicePointsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PharmacyTest.cpp)
