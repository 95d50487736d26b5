velorin_test(messagebox_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxTest.cpp)
