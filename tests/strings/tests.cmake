velorin_test(string_table_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaStringTableTest.cpp)
