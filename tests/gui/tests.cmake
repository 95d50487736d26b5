velorin_test(gui_tests LIBS platform SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GuiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SliderTest.cpp)
