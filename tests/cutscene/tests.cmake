velorin_test(cutscene_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StoryboardFormatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutsceneTransformTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutscenePlayerTest.cpp)
