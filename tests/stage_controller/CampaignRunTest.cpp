// Whole games through the stage controller's frame, headless, at the fixed
// frame time with a seeded generator and the scripted player: a fresh
// profile plays the first hospital whole into the second one's caption (a
// day lost and tried again on the way), twice in one process to the same
// file; the last hospital's last day leads to the end of the campaign; the
// pause menu's options and restart; endless lives.
#include <gtest/gtest.h>

#include "ControllerTestUtil.h"
#include "hud/kaHUD.h"
#include "menus/kaMenuOptions.h"
#include "screens/kaEndScreen.h"
#include "screens/kaMenuPause.h"
#include "ui/kaMenuButton.h"

namespace {

using SC = kaStageController;

class CampaignRunTest : public ControllerTest {
 protected:
  // The end screen of the day in play, counted out; its verdict.
  bool PlayDayToItsEnd(float* score) {
    if (!RunTo(SC::kEndScreen)) return false;
    kaEndScreen* end = Controller()->GetEndScreen();
    harness_.RunUntil([&] { return end->GetState() == kaEndScreen::kButtons; }, 3000);
    *score = end->GetFundsValue();
    return end->IsWon();
  }

  // A fresh profile from the first day to the second hospital's caption;
  // the profiles file as it was left.
  void PlayFirstHospital(std::string* file) {
    FreshProfiles();
    NewSession();
    hge_->Random_Seed(seed_);
    ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
    ControllerPilot& pilot = harness_.GetPilot();
    EXPECT_EQ(State(), SC::kCutscene);

    // Day 1, the tutor's day, played through its lesson and won: the next
    // day (stage 2) is in the file at once.
    ASSERT_TRUE(RunTo(SC::kCaption));
    EXPECT_EQ(Controller()->GetDayNumber(), 1);
    float first = 0.0f;
    ASSERT_TRUE(PlayDayToItsEnd(&first));
    EXPECT_GT(first, 0.0f);
    ASSERT_TRUE(RunTo(SC::kBetweenDays));
    EXPECT_EQ(SavedInt(L"stageNumber"), 2);
    EXPECT_EQ(SavedInt(L"dayNumber"), 2);
    EXPECT_FLOAT_EQ(SavedFloat(L"totalFunds"), StartMoney(0) + first);
    EXPECT_FLOAT_EQ(SavedFloat(L"score"), first);
    ASSERT_TRUE(RunTo(SC::kCaption));
    EXPECT_EQ(GetHUD()->GetStars().lit, 2);
    EXPECT_FLOAT_EQ(SavedFloat(L"score"), first);  // paid once

    // Day 2, stage 2, nobody plays: lost, tried again on the same stage.
    pilot.playing = false;
    float lost = 0.0f;
    EXPECT_FALSE(PlayDayToItsEnd(&lost));
    pilot.playing = true;
    ASSERT_TRUE(RunTo(SC::kCaption));
    EXPECT_EQ(Controller()->GetDayNumber(), 3);
    EXPECT_EQ(SavedInt(L"stageNumber"), 2);
    EXPECT_EQ(SavedInt(L"dayNumber"), 3);
    EXPECT_FLOAT_EQ(SavedFloat(L"totalFunds"), StartMoney(0) + first);

    // Day 3, stage 2 won: the hospital's last stage.
    float second = 0.0f;
    ASSERT_TRUE(PlayDayToItsEnd(&second));
    ASSERT_TRUE(RunTo(SC::kHospitalLetter));
    EXPECT_EQ(SavedInt(L"hospitalNumber"), 1);
    EXPECT_EQ(SavedInt(L"stageNumber"), 1);
    EXPECT_EQ(SavedInt(L"dayNumber"), 1);
    EXPECT_FLOAT_EQ(SavedFloat(L"totalFunds"), StartMoney(1));
    EXPECT_FLOAT_EQ(SavedFloat(L"score"), first);  // the last stage adds nothing

    // The letter, the flight, the second hospital's first caption.
    ASSERT_TRUE(RunTo(SC::kMap));
    ASSERT_TRUE(RunTo(SC::kCaption));
    EXPECT_EQ(Controller()->GetSession()->GetHospitalIndex(), 1);
    EXPECT_EQ(Controller()->GetDayNumber(), 1);
    EXPECT_EQ(GetHUD()->GetStars().lit, 1);
    EXPECT_FLOAT_EQ(Controller()->GetTotalFunds(), StartMoney(1));
    EXPECT_EQ(SavedInt(L"hospitalNumber"), 1);
    std::string path;
    ASSERT_TRUE(GetProfileStore()->GetUserFilePath(&path));
    *file = ReadTestFile(path);
    harness_.Finish();
  }
};

TEST_F(CampaignRunTest, AFreshProfilePlaysTheFirstHospitalTwiceAlike) {
  std::string first, second;
  PlayFirstHospital(&first);
  ASSERT_FALSE(HasFatalFailure());
  // A second game in the same process, from the same seed.
  PlayFirstHospital(&second);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST_F(CampaignRunTest, TheLastDayOfTheLastHospitalEndsTheCampaign) {
  // Two hospitals, both of one floor, on which the scripted player wins.
  UseHospitals(2);
  SetProgress(L"hospitalNumber", L"1");
  SetProgress(L"stageNumber", std::to_wstring(kStages).c_str());
  ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
  float score = 0.0f;
  ASSERT_TRUE(PlayDayToItsEnd(&score));
  ASSERT_TRUE(RunTo(SC::kFinalLetter));
  // The letter, the helicopter, the black, the flight, the closing story.
  bool sawFlight = false, sawCutscene = false;
  const int result = harness_.RunUntil(
      [&] {
        sawFlight |= State() == SC::kFinalFlight;
        sawCutscene |= State() == SC::kCutscene;
        return false;
      },
      int(300 / kDt));
  EXPECT_EQ(result, SC::kCampaignCompleted);
  EXPECT_TRUE(sawFlight);
  EXPECT_TRUE(sawCutscene);
  EXPECT_EQ(State(), SC::kCampaignDone);
  // Written once, at Done: the same hospital, stage and day, with the money.
  EXPECT_EQ(SavedInt(L"hospitalNumber"), 1);
  EXPECT_EQ(SavedInt(L"stageNumber"), kStages);
}

// Options from the pause menu, the focus lost while they are open (they
// go, the pause menu comes back), Resume; then Restart replays the day one
// day later.
TEST_F(CampaignRunTest, PauseMenuOptionsAndRestart) {
  SetProgress(L"stageNumber", L"2");
  SetProgress(L"dayNumber", L"2");
  ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
  ControllerPilot& pilot = harness_.GetPilot();
  pilot.playing = false;
  ASSERT_TRUE(RunTo(SC::kPlaying));
  pilot.pauseChoice = kaMenuPause::kOptions;
  ASSERT_TRUE(RunTo(SC::kOptions));
  EXPECT_EQ(Controller()->GetReturnState(), SC::kPlaying);
  ASSERT_NE(Controller()->GetOptions(), nullptr);
  harness_.RunUntil(
      [&] { return Controller()->GetOptions()->GetState() == kaMenuOptions::kActive; }, 600);
  Controller()->OnFocusLost();
  EXPECT_EQ(Controller()->GetOptions(), nullptr);
  EXPECT_EQ(State(), SC::kPauseMenu);
  EXPECT_EQ(Controller()->GetReturnState(), SC::kPlaying);
  Controller()->OnFocusGain();

  pilot.pauseChoice = kaMenuPause::kResume;
  ASSERT_TRUE(RunTo(SC::kPlaying));
  const float elapsed = Controller()->GetSession()->GetElapsed();
  pilot.pauseChoice = kaMenuPause::kRestart;
  ASSERT_TRUE(RunTo(SC::kBetweenDays));
  EXPECT_EQ(Controller()->GetEndScreen(), nullptr);
  ASSERT_TRUE(RunTo(SC::kCaption));
  EXPECT_EQ(Controller()->GetDayNumber(), 3);
  EXPECT_EQ(GetHUD()->GetStars().lit, 2);
  EXPECT_LT(Controller()->GetSession()->GetElapsed(), elapsed);
  EXPECT_EQ(SavedInt(L"dayNumber"), 3);
  EXPECT_EQ(SavedInt(L"stageNumber"), 2);

  // Main menu from the pause menu ends the game (the question answered Yes).
  ASSERT_TRUE(RunTo(SC::kPlaying));
  pilot.pauseChoice = kaMenuPause::kMainMenu;
  EXPECT_EQ(harness_.RunUntil([] { return false; }, 3000), SC::kToMainMenu);
}

// Restart in the day's last quarter ends the day's sounds: the stress
// music gives way to the hospital's own at once, as at the end of a day, and
// nothing of the old day plays on under the next caption.
TEST_F(CampaignRunTest, RestartEndsTheDaysSounds) {
  SetProgress(L"stageNumber", L"2");
  ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
  ControllerPilot& pilot = harness_.GetPilot();
  pilot.playing = false;
  ASSERT_TRUE(RunTo(SC::kPlaying));
  kaGame* game = Controller()->GetSession();
  harness_.RunUntil([&] { return game->IsTimeRunningOut(); }, int(kDaySeconds / kDt));
  harness_.RunUntil([] { return false; }, 10);
  const std::wstring stress = L"Media\\Audio\\stressHospital1.ogg";
  const std::wstring calm = L"Media\\Audio\\hospital1.ogg";
  ASSERT_EQ(StageHarness::CountMusic(stress), 1);
  const int calmBefore = StageHarness::CountMusic(calm);
  pilot.pauseChoice = kaMenuPause::kRestart;
  ASSERT_TRUE(RunTo(SC::kBetweenDays));
  EXPECT_EQ(StageHarness::CountMusic(calm), calmBefore + 1);
  ASSERT_TRUE(RunTo(SC::kCaption));
  ASSERT_TRUE(RunTo(SC::kPlaying));
  EXPECT_FALSE(game->IsTimeRunningOut());
  EXPECT_EQ(StageHarness::CountMusic(stress), 1);
}

}  // namespace
