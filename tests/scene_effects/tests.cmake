velorin_test(scene_effect_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hgeVectorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeRotateScaleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrollNumberTest.cpp)
