velorin_test(asset_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TextureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationTableTest.cpp)
