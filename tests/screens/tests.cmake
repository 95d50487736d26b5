velorin_test(screen_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PauseMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDescriptionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EndScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenPicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenMediaTest.cpp)
# The real sound service on the null device, in a program of its own.
velorin_test(screen_sound_tests LIBS game SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScreenSoundTest.cpp)
