velorin_test(screen_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PauseMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDescriptionTest.cpp)
