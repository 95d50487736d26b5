velorin_test(framework_data_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaXmlHandleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaGlobalsTest.cpp)
