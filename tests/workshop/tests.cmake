velorin_test(workshop_tests LIBS game velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WorkshopPanelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkshopControllerTest.cpp)
