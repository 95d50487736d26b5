velorin_test(game_app_tests LIBS game velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StartupTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogoSequenceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenStateMachineTest.cpp)

# The whole program, as a user starts it.
add_test(NAME game_program_headless
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_headless.sh $<TARGET_FILE:velorin>)
add_test(NAME game_program_window_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_window_xvfb.sh $<TARGET_FILE:velorin>)
# Every menu screen of the program under Xvfb, with screenshots kept in the build tree.
add_test(NAME game_menus_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_menus_xvfb.sh $<TARGET_FILE:velorin> ${CMAKE_BINARY_DIR})
set_tests_properties(game_program_headless game_program_window_xvfb PROPERTIES TIMEOUT 120)
set_tests_properties(game_menus_xvfb PROPERTIES TIMEOUT 240)
# Starts that go wrong: broken packs and damaged data files end with status 1
# and a line naming the cause; a FIFO as the profiles file is a normal start.
foreach(start_case missing empty truncated wrong-password damaged-animations damaged-objects
        fifo-profiles)
  add_test(NAME game_program_start_${start_case}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_start_case.sh $<TARGET_FILE:velorin>
            ${CMAKE_SOURCE_DIR}/media ${start_case})
  set_tests_properties(game_program_start_${start_case} PROPERTIES TIMEOUT 120)
endforeach()
