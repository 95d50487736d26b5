velorin_test(scene_layer_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LayerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraTest.cpp)
