velorin_test(pathfinding_tests LIBS framework SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kaPathFinderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kaPathReferenceTest.cpp)

# The path benchmark, briefly: it must run and print its figures.
add_test(NAME velorin_bench_path
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_bench_path.sh $<TARGET_FILE:velorin-bench>)
set_tests_properties(velorin_bench_path PROPERTIES TIMEOUT 120)
