velorin_test(profile_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaProfileStoreTest.cpp)
