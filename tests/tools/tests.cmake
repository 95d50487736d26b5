velorin_test(tools_tests LIBS velorin_packbuilder platform hospital libzip::zip tinyxml2::tinyxml2 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DdsWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackBuilderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HospitalPicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HospitalSoundsTest.cpp)
add_dependencies(tools_tests velorin-pack)
# The start-up benchmark, run once so that it keeps working: it starts the
# real game under an Xvfb of its own and prints its figures, never checks them.
add_test(NAME bench_start COMMAND velorin-bench start --runs 1)
set_tests_properties(bench_start PROPERTIES TIMEOUT 240)
