velorin_test(actionpoint_tests LIBS hospital SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaActionPointTest.cpp)
