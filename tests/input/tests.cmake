velorin_test(mouse_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaMouseTest.cpp)
