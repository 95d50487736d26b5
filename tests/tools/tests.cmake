velorin_test(tools_tests LIBS velorin_packbuilder platform hospital libzip::zip tinyxml2::tinyxml2 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DdsWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackBuilderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HospitalPicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HospitalSoundsTest.cpp)
add_dependencies(tools_tests velorin-pack)
