velorin_test(music_tests LIBS framework velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaMusicPlayerTest.cpp)
