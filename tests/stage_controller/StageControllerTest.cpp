// The stage controller's rules on the real session, headless: where a game
// begins, when the workshop opens, when Pause acts, and what each way of
// closing the end screen leads to.
#include <gtest/gtest.h>

#include "ControllerTestUtil.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "data/kaStringTable.h"
#include "hud/kaHUD.h"
#include "map/kaMapScreen.h"
#include "menus/kaMenuOptions.h"
#include "screens/kaEndScreen.h"
#include "screens/kaMenuPause.h"
#include "ui/kaMenuCheckBox.h"
#include "workshop/kaWorkshop.h"

namespace {

using SC = kaStageController;

TEST(StageControllerRules, WorkshopRule) {
  struct Case {
    int mode, hospital, stage;
    bool enters;
  } cases[] = {
      {SC::kModeCampaign, 0, 1, false}, {SC::kModeCampaign, 0, 2, true},
      {SC::kModeCampaign, 0, 9, true},  {SC::kModeCampaign, 1, 1, true},
      {SC::kModeCampaign, 1, 5, true},  {SC::kModeCampaign, 2, 1, false},
      {SC::kModeCampaign, 6, 3, true},  {SC::kModeEndless, 0, 2, false},
      {SC::kModeEndless, 1, 1, false},  {SC::kModeEndless, 3, 9, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SC::EntersWorkshop(c.mode, c.hospital, c.stage), c.enters)
        << c.mode << " " << c.hospital << " " << c.stage;
  }
}

TEST(StageControllerRules, PauseActsOnlyInPlayTheFinalLetterAndTheOptions) {
  struct Case {
    int state;
    bool windowClosed;
    int hudMode;
    bool acts;
  } cases[] = {
      {SC::kPlaying, true, 0, true},
      {SC::kPlaying, false, 0, false},
      {SC::kPlaying, true, 1, false},
      {SC::kPlaying, true, 2, true},
      {SC::kFinalLetter, true, 0, true},
      {SC::kFinalLetter, true, 1, false},
      {SC::kFinalLetter, false, 0, false},
      {SC::kOptions, false, 1, true},
      {SC::kCaption, true, 0, false},
      {SC::kObjectives, true, 0, false},
      {SC::kEndScreen, true, 0, false},
      {SC::kPauseMenu, true, 0, false},
      {SC::kHospitalLetter, true, 0, false},
      {SC::kCutscene, true, 0, false},
      {SC::kMap, true, 0, false},
      {SC::kWorkshop, true, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SC::MayPause(c.state, c.windowClosed, c.hudMode), c.acts)
        << c.state << " " << c.windowClosed << " " << c.hudMode;
  }
}

class StageControllerTest : public ControllerTest {};

// A new campaign opens with the story and the flight to the first
// hospital; a campaign resumed later, an endless game and a profile naming
// a hospital the pack lacks open with the day caption.
TEST_F(StageControllerTest, FirstStateByStart) {
  struct Case {
    const char* what;
    int mode, difficulty;
    const wchar_t* hospital;
    const wchar_t* stage;
    const wchar_t* day;
    int state, hospitalIndex, lit, dayNumber;
  } cases[] = {
      {"new campaign", SC::kModeCampaign, 0, nullptr, nullptr, nullptr, SC::kCutscene, 0, 1, 1},
      {"resumed at stage 2", SC::kModeCampaign, 0, L"0", L"2", L"4", SC::kCaption, 0, 2, 4},
      {"second hospital", SC::kModeCampaign, 0, L"1", L"1", L"1", SC::kCaption, 1, 1, 1},
      {"hospital out of range", SC::kModeCampaign, 0, L"99", L"7", L"abc", SC::kCaption, 6, kStages,
       1},
      {"negative hospital", SC::kModeCampaign, 0, L"-3", L"-3", L"0", SC::kCutscene, 0, 1, 1},
      {"endless", SC::kModeEndless, 1, L"3", L"2", L"5", SC::kCaption, -1, kStages, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProfiles();
    if (c.hospital) SetProgress(L"hospitalNumber", c.hospital);
    if (c.stage) SetProgress(L"stageNumber", c.stage);
    if (c.day) SetProgress(L"dayNumber", c.day);
    NewSession();
    ASSERT_TRUE(harness_.Start(c.mode, c.difficulty));
    EXPECT_EQ(State(), c.state);
    if (c.state == SC::kCutscene) {
      EXPECT_EQ(Controller()->GetReturnState(), SC::kMap);
      EXPECT_EQ(GetHUD()->mode, 2);
    }
    if (c.hospitalIndex >= 0) {
      EXPECT_EQ(Controller()->GetSession()->GetHospitalIndex(), c.hospitalIndex);
    }
    EXPECT_EQ(GetHUD()->GetStars().lit, c.lit);
    EXPECT_EQ(Controller()->GetDayNumber(), c.dayNumber);
    EXPECT_EQ(gActiveGame, Controller()->GetSession());
    EXPECT_TRUE(Controller()->IsUncoverPending());
    harness_.Finish();
    EXPECT_EQ(gActiveGame, nullptr);
    EXPECT_EQ(FindGame(), nullptr);
  }
}

// The caption reads the hospital, the day and the stage; endless mode names
// the mode instead.
TEST_F(StageControllerTest, TheDayCaption) {
  SetProgress(L"hospitalNumber", L"1");
  SetProgress(L"stageNumber", L"2");
  SetProgress(L"dayNumber", L"5");
  ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
  const std::wstring name = Controller()->GetSession()->GetHospitalName();
  const std::wstring day = GetStringTable()->GetString(L"Day");
  const std::wstring level = GetStringTable()->GetString(L"Level");
  EXPECT_EQ(Controller()->GetCaptionText(), name + L"\n" + day + L" 5\n" + level + L" 2");
  harness_.Finish();
  ASSERT_TRUE(harness_.Start(SC::kModeEndless, 0));
  EXPECT_EQ(Controller()->GetCaptionText(), Controller()->GetSession()->GetHospitalName() + L"\n" +
                                                GetStringTable()->GetString(L"EndlessMode") +
                                                L"\n");
}

// Each way of closing a campaign day's end screen leads on: Try again
// replays the day (one day later, same stage), Quit after a loss goes to
// the menu, Done after a win writes the next day at once.
TEST_F(StageControllerTest, EndScreenOutcomes) {
  struct Case {
    const char* what;
    bool win;
    int button;
    int stage;  // at the start
    int hospital;
    int nextState;  // after the end screen left; -1: back to the menu
    int savedStage, savedHospital, savedDay;
  } cases[] = {
      {"lost, try again", false, kaEndScreen::kTryAgainButton, 2, 0, SC::kBetweenDays, 2, 0, 4},
      {"lost, quit", false, kaEndScreen::kQuitButton, 2, 0, -1, 2, 0, 3},
      {"won, done", true, kaEndScreen::kQuitButton, 1, 1, SC::kBetweenDays, 2, 1, 4},
      {"won, try again", true, kaEndScreen::kTryAgainButton, 1, 1, SC::kBetweenDays, 1, 1, 4},
      {"won last stage, done", true, kaEndScreen::kQuitButton, 2, 0, SC::kHospitalLetter, 1, 1, 1},
      {"won last stage of the last hospital", true, kaEndScreen::kQuitButton, 2, 1,
       SC::kFinalLetter, 2, 1, 3},
  };
  // Two hospitals, both of one floor, on which the scripted player wins.
  UseHospitals(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProfiles();
    SetProgress(L"hospitalNumber", std::to_wstring(c.hospital).c_str());
    SetProgress(L"stageNumber", std::to_wstring(c.stage).c_str());
    SetProgress(L"dayNumber", L"3");
    SetProgress(L"totalFunds", L"100.000000");
    NewSession();
    ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
    ControllerPilot& pilot = harness_.GetPilot();
    pilot.playing = c.win;
    const int button = c.button;
    pilot.endScreenChoice = [button](const kaEndScreen&) { return button; };
    ASSERT_TRUE(RunTo(SC::kEndScreen));
    kaEndScreen* end = Controller()->GetEndScreen();
    harness_.RunUntil([&] { return end->GetState() == kaEndScreen::kButtons; }, 3000);
    ASSERT_EQ(end->IsWon(), c.win) << "the scripted player did not play as meant ";
    const float score = end->GetFundsValue();
    // What the workshop left to spend (its lesson may have sold something).
    const float left = Controller()->GetWorkshop()->GetMoneyTarget();
    const int result = harness_.RunUntil([&] { return State() != SC::kEndScreen; }, 3000);
    if (c.nextState < 0) {
      EXPECT_EQ(result, SC::kToMainMenu);
    } else {
      EXPECT_EQ(State(), c.nextState);
    }
    // Between days the next one is prepared and written before its caption.
    if (c.nextState == SC::kBetweenDays) {
      ASSERT_TRUE(RunTo(SC::kCaption, 30));
    }
    EXPECT_EQ(SavedInt(L"stageNumber"), c.savedStage);
    EXPECT_EQ(SavedInt(L"hospitalNumber"), c.savedHospital);
    EXPECT_EQ(SavedInt(L"dayNumber"), c.savedDay);
    // A won day adds its score to what the workshop left; a new hospital
    // starts with its own money; a day played again starts from the money
    // it began with.
    const float expected = !c.win                                 ? 100.0f
                           : c.savedHospital != c.hospital        ? StartMoney(c.savedHospital)
                           : c.button == kaEndScreen::kQuitButton ? left + score
                                                                  : 100.0f;
    EXPECT_FLOAT_EQ(SavedFloat(L"totalFunds"), expected);
    harness_.Finish();
  }
}

}  // namespace

namespace {

class StageControllerInputTest : public ControllerTest {
 protected:
  // One frame with that pointer, straight to the controller.
  void Frame(bool down) {
    ControllerPilot::Input next;
    next.down = down;
    ControllerPilot::Inject(last_, next);
    last_ = next;
    ASSERT_TRUE(hge_->Test_RunFrame());
    Controller()->Update(kDt);
  }
  void Click() {
    Frame(true);
    Frame(false);
  }
  ControllerPilot::Input last_;
};

// The click that brings the window back never skips the story; the next
// one does. Outside a story the focus coming back arms the click at once.
TEST_F(StageControllerInputTest, TheClickThatReturnsTheFocusDoesNotSkipTheStory) {
  ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
  ASSERT_EQ(State(), SC::kCutscene);
  EXPECT_TRUE(Controller()->IsCutsceneClickArmed());
  Controller()->OnFocusLost();
  EXPECT_EQ(State(), SC::kCutscene);  // no pause menu over a story
  EXPECT_FALSE(Controller()->IsCutsceneClickArmed());
  Controller()->OnFocusGain();
  EXPECT_TRUE(Controller()->IsFocusReturnedInCutscene());
  Click();
  EXPECT_EQ(State(), SC::kCutscene);
  EXPECT_TRUE(Controller()->IsCutsceneClickArmed());
  Click();
  EXPECT_EQ(State(), SC::kMap);
  EXPECT_EQ(GetHUD()->mode, 0);
}

// The campaign's count of patients who left is never reset during the day:
// the end screen's row shows them all. In endless mode each one costs a
// life and the count starts again.
TEST_F(StageControllerInputTest, PatientsWhoLeft) {
  struct Case {
    int mode;
    int left;
    int leftAfter, livesLost;
  } cases[] = {{SC::kModeCampaign, 5, 5, 0}, {SC::kModeEndless, 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    FreshProfiles();
    SetProgress(L"stageNumber", L"2");
    NewSession();
    ASSERT_TRUE(harness_.Start(c.mode, 0));
    harness_.GetPilot().playing = false;
    ASSERT_TRUE(RunTo(SC::kPlaying));
    const int lives = GetHUD()->GetStars().lit;
    GetHUD()->leftCount = c.left;
    Frame(false);
    EXPECT_EQ(GetHUD()->leftCount, c.leftAfter);
    EXPECT_EQ(GetHUD()->GetStars().lit, lives - c.livesLost);
    if (c.mode == SC::kModeCampaign) {
      ASSERT_TRUE(RunTo(SC::kEndScreen));
      EXPECT_EQ(Controller()->GetEndScreen()->GetRowTarget(kaEndScreen::kLeftRow),
                float(GetHUD()->leftCount));
      EXPECT_GE(GetHUD()->leftCount, c.left);
    }
    harness_.Finish();
  }
}

// Endless: a game goes on while lives are left, ends when none is; Try
// again refills them, Quit after it goes back to the menu; a score above the
// best becomes the best, one at it does not.
TEST_F(StageControllerInputTest, EndlessLives) {
  ASSERT_TRUE(GetProfileStore()->SetProfileFloat(L"Ada", L"BestEndlessScore0", 1e9f));
  ASSERT_TRUE(harness_.Start(SC::kModeEndless, 0));
  ControllerPilot& pilot = harness_.GetPilot();
  pilot.playing = false;
  ASSERT_TRUE(RunTo(SC::kPlaying));
  const int lives = GetHUD()->GetStars().lit;
  ASSERT_GT(lives, 1);
  // All lives but one lost: play goes on.
  GetHUD()->GetStars().lit = 1;
  Frame(false);
  EXPECT_EQ(State(), SC::kPlaying);
  GetHUD()->leftCount = 1;
  Frame(false);
  EXPECT_EQ(GetHUD()->GetStars().lit, 0);
  Frame(false);
  ASSERT_EQ(State(), SC::kEndScreen);
  EXPECT_TRUE(Controller()->GetEndScreen()->IsLost());
  // Try again (the default after a loss): a new day, all lives back.
  ASSERT_TRUE(RunTo(SC::kCaption));
  EXPECT_EQ(GetHUD()->GetStars().lit, lives);
  EXPECT_FLOAT_EQ(GetProfileStore()->GetFloat(L"BestEndlessScore0"), 1e9f);
  // A best of 0 is beaten by any score above it; Quit ends the game.
  ASSERT_TRUE(GetProfileStore()->SetProfileFloat(L"Ada", L"BestEndlessScore0", 0.0f));
  ASSERT_TRUE(RunTo(SC::kPlaying));
  GetHUD()->AddMoney(40.0f);
  GetHUD()->GetStars().lit = 0;
  pilot.endScreenChoice = [](const kaEndScreen&) { return int(kaEndScreen::kQuitButton); };
  EXPECT_EQ(harness_.RunUntil([] { return false; }, 3000), SC::kToMainMenu);
  EXPECT_GT(GetProfileStore()->GetFloat(L"BestEndlessScore0"), 0.0f);
}

}  // namespace

namespace {

class StageControllerWindowTest : public ControllerTest {
 protected:
  void TearDown() override {
    // The harness owns the controller the screen state machine was lent.
    gStageController = nullptr;
    gHasFocus = true;
    gScreenState = kScreenLogos;
    hge_->System_SetStateBool(hgeState::Windowed, true);
    ControllerTest::TearDown();
  }
  // A day resumed at stage 2 in play, nobody playing, lent to the screen
  // state machine as its running game.
  void PlayInTheWindow() {
    SetProgress(L"stageNumber", L"2");
    ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
    harness_.GetPilot().playing = false;
    ASSERT_TRUE(RunTo(SC::kPlaying));
    gStageController = Controller();
    gScreenState = kScreenInGame;
  }
};

// Without the focus the game's frames stop, except while the pause menu
// flies in (the focus lost opened it), so that it settles.
TEST_F(StageControllerWindowTest, UnfocusedFramesRunOnlyWhileThePauseMenuMoves) {
  ASSERT_NO_FATAL_FAILURE(PlayInTheWindow());
  OnFocusLost();
  EXPECT_FALSE(gHasFocus);
  ASSERT_EQ(State(), SC::kPauseMenu);
  const kaMenuPause* menu = Controller()->GetPauseMenu();
  EXPECT_TRUE(IsPauseMenuMoving());
  int frames = 0;
  while (IsPauseMenuMoving() && frames < 2000) {
    ASSERT_TRUE(hge_->Test_RunFrame());
    ASSERT_FALSE(FrameFunc());
    ++frames;
  }
  EXPECT_EQ(menu->GetState(), kaMenuPause::kIdle);
  // Settled: a frame changes nothing.
  const float elapsed = Controller()->GetSession()->GetElapsed();
  ASSERT_FALSE(FrameFunc());
  EXPECT_EQ(menu->GetState(), kaMenuPause::kIdle);
  EXPECT_EQ(Controller()->GetSession()->GetElapsed(), elapsed);
  OnFocusGain();
  EXPECT_TRUE(gHasFocus);
  EXPECT_EQ(State(), SC::kPauseMenu);  // the player resumes
}

// A switch between window and full screen during a game: the open options
// show it, otherwise only the setting in memory follows.
TEST_F(StageControllerWindowTest, AWindowSwitchDuringAGame) {
  ASSERT_NO_FATAL_FAILURE(PlayInTheWindow());
  hge_->System_SetStateBool(hgeState::Windowed, false);
  OnGfxRestore();
  EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"1");
  harness_.GetPilot().pauseChoice = kaMenuPause::kOptions;
  ASSERT_TRUE(RunTo(SC::kOptions));
  harness_.RunUntil(
      [&] { return Controller()->GetOptions()->GetState() == kaMenuOptions::kActive; }, 600);
  hge_->System_SetStateBool(hgeState::Windowed, true);
  OnGfxRestore();
  EXPECT_EQ(Controller()->GetOptions()->GetFullscreenBox()->GetValue(), 0.0f);
  kaProfileStore saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_EQ(std::wstring(saved.GetCommonValue(L"Fullscreen")), L"0");
}

}  // namespace
