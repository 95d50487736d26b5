velorin_test(stage_controller_tests LIBS game velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StageControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CampaignRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControllerPicturesTest.cpp)
# The whole campaign, twice: minutes of game frames under the sanitizers.
velorin_test(whole_campaign_tests TIMEOUT 900 LIBS game velorin_harness velorin_packbuilder SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WholeCampaignTest.cpp)
