# The real program with the scripted player added, for the campaign under Xvfb.
add_executable(velorin-scripted ${CMAKE_CURRENT_LIST_DIR}/ScriptedProgram.cpp
  ${VELORIN_SANITIZER_DEFAULTS})
target_link_libraries(velorin-scripted PRIVATE game velorin_harness)
add_dependencies(velorin-scripted media_pack)
# Two days of the campaign through the real window, with screenshots kept in
# the build tree.
add_test(NAME game_campaign_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_campaign_xvfb.sh $<TARGET_FILE:velorin-scripted>
          ${CMAKE_BINARY_DIR})
# Alone, so that its real-time screens are not starved by the other tests.
set_tests_properties(game_campaign_xvfb PROPERTIES TIMEOUT 700 RUN_SERIAL TRUE)
# The first hospital's last day won, the letter and the flight to the next;
# the last hospital's last day won, the final letter, flight, cutscene and
# credits: the real window from profiles written by the script.
add_test(NAME game_campaign_ends_xvfb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_campaign_ends_xvfb.sh
          $<TARGET_FILE:velorin-scripted> ${CMAKE_BINARY_DIR})
set_tests_properties(game_campaign_ends_xvfb PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
