velorin_test(textinput_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaTextInputBoxTest.cpp)
