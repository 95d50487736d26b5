velorin_test(font_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaFontTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaFontCacheTest.cpp)
