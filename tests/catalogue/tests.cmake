velorin_test(catalogue_tests LIBS hospital velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionPointPicturesTest.cpp)
