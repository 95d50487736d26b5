velorin_test(menu_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HighscoresTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreditsEndlessTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuScreenshotsTest.cpp)
# The real sound service on the null device, in a program of its own.
velorin_test(menu_sound_tests LIBS game SOURCES ${CMAKE_CURRENT_LIST_DIR}/MenuSoundTest.cpp)
