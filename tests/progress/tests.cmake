velorin_test(progress_tests LIBS game velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProgressTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KillTest.cpp)
# The campaign the kill test runs and kills, in a process of its own.
add_executable(progress_kill_child ${CMAKE_CURRENT_LIST_DIR}/KillChild.cpp
  ${VELORIN_SANITIZER_DEFAULTS})
target_link_libraries(progress_kill_child PRIVATE game velorin_harness)
add_dependencies(progress_kill_child media_pack)
add_dependencies(progress_tests progress_kill_child)
