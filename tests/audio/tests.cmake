velorin_test(audio_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaMemoryFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaSoundTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaSoundDeviceTest.cpp)
