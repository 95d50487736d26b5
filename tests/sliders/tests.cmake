velorin_test(slider_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaMenuSliderTest.cpp)
