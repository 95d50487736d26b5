# Letters, shell and weather of a hospital, its saved layout and sliders;
# the pack's letters, weather pictures and their sounds.
velorin_test(letters_pack_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LettersPackTest.cpp)
velorin_test(letters_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LettersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeatherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeatherStageTest.cpp)
