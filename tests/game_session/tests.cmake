velorin_test(game_session_tests LIBS hospital velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LoadingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageHarnessTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePackTest.cpp)

# The stage benchmark, briefly: it must run and print its figures.
add_test(NAME velorin_bench_stage
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_bench_stage.sh $<TARGET_FILE:velorin-bench>)
set_tests_properties(velorin_bench_stage PROPERTIES TIMEOUT 120)
