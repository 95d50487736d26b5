velorin_test(pathfinding_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaPathFinderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaPathReferenceTest.cpp)
