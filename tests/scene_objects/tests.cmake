velorin_test(scene_object_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hgeSpriteTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaObjectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaObjectAnimationTest.cpp)
