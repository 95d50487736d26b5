velorin_test(button_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaMenuButtonTest.cpp)
