velorin_test(progress_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProgressTest.cpp)
