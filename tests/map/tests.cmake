velorin_test(map_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MapScreenTest.cpp)
