// The screen state machine through the engine's frame loop, headless: every
// main-menu choice to its screen and back, Play without a player, a campaign
// and the endless games started and left through the pause menu, a game that
// cannot start, and quitting.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../menus/MenuTestUtil.h"
#include "ControllerHarness.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "app/kaLogoSequence.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "assets/kaAnimationTable.h"
#include "menus/kaMenuCredits.h"
#include "menus/kaMenuEndless.h"
#include "menus/kaMenuHighscores.h"
#include "menus/kaMenuMain.h"
#include "menus/kaMenuOptions.h"
#include "menus/kaMenuProfile.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"
#include "screens/kaMenuPause.h"
#include "stage/kaStageController.h"
#include "session/kaGame.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMenuCheckBox.h"
#include "ui/kaMessageBox.h"
#include "ui/kaMessageTextBox.h"

namespace {

class ScreenStateMachineTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    hge_->Test_CaptureFrames(false);
    hge_->System_SetStateFunc(hgeState::FrameFunc, FrameFunc);
    hge_->System_SetStateFunc(hgeState::RenderFunc, RenderFunc);
    hge_->System_SetStateFunc(hgeState::GfxRestoreFunc, OnGfxRestore);
    gScreenState = kScreenLogos;
    gMainMenuChoice = 0;
    gHasFocus = true;
  }
  void TearDown() override {
    hge_->System_SetStateFunc(hgeState::FrameFunc, nullptr);
    hge_->System_SetStateFunc(hgeState::RenderFunc, nullptr);
    hge_->System_SetStateFunc(hgeState::GfxRestoreFunc, nullptr);
    hge_->System_SetStateBool(hgeState::Windowed, true);
    delete gStageController;
    gStageController = nullptr;
    DeleteRunningGame();
    DeleteActionPointCatalogue();
    DeleteAnimationTable();
    DeleteMenuScreens();
    DeleteLogoSequence();
    gScreenState = kScreenLogos;
    MenuScreenTest::TearDown();
  }
  // Straight to the landed main menu, as the logos leave it.
  void StartAtTheMenu() {
    ASSERT_TRUE(BuildMainMenu());
    gScreenState = kScreenMainMenu;
    gMainMenu->Show(true);
    ASSERT_TRUE(Run([] { return gMainMenu->GetState() == kaMenuMain::kActive; }));
  }
  // Engine frames until done() holds (false: it did not, or the loop ended).
  // Every screen state passed is noted.
  template <typename Done>
  bool Run(Done done, float seconds = 10.0f) {
    for (float t = 0; t < seconds; t += kDt) {
      if (done()) return true;
      if (!hge_->Test_RunFrame()) return false;
      mSeen.push_back(gScreenState);
    }
    return done();
  }
  // A click through the engine's frames.
  void ClickOn(const hgeGUIObject* control) {
    ASSERT_NE(control, nullptr);
    hge_->Test_InjectMouseMove((control->rect.x1 + control->rect.x2) / 2,
                               (control->rect.y1 + control->rect.y2) / 2);
    ASSERT_TRUE(hge_->Test_RunFrame());
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    ASSERT_TRUE(hge_->Test_RunFrame());
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    ASSERT_TRUE(hge_->Test_RunFrame());
  }
  void Choose(int id) {
    ClickOn(id == kChoiceChangePlayer ? gMainMenu->GetPlayerButton() : gMainMenu->GetButton(id));
  }
  bool BackAtTheMenu() {
    return Run([] {
      return gScreenState == kScreenMainMenu && gMainMenu->GetState() == kaMenuMain::kActive;
    });
  }
  // The states passed since the last call, each once, in order.
  std::vector<int> Passed() {
    std::vector<int> passed;
    for (int s : mSeen) {
      if (passed.empty() || passed.back() != s) passed.push_back(s);
    }
    mSeen.clear();
    return passed;
  }
  std::vector<int> mSeen;
};

// The logos run first; the menu is built under the last one, its music
// starts, and it flies in once the logos are gone.
TEST_F(ScreenStateMachineTest, LogosLeadToTheMenu) {
  ASSERT_TRUE(CreateLogoSequence());
  ASSERT_TRUE(Run([] { return gScreenState == kScreenLogoFadeOverMenu; }, 15));
  ASSERT_NE(gMainMenu, nullptr);
  ASSERT_NE(gMenuProfile, nullptr);
  EXPECT_EQ(gMainMenu->GetState(), kaMenuMain::kSilent);
  EXPECT_TRUE(gLogoSequence->IsLastLogoFadingOut());
  ASSERT_TRUE(Run([] { return gScreenState == kScreenMainMenu; }, 1));
  EXPECT_EQ(gLogoSequence, nullptr);
  EXPECT_EQ(gMainMenu->GetState(), kaMenuMain::kPanelIn);
  EXPECT_EQ(Passed(), (std::vector<int>{kScreenLogos, kScreenLogoFadeOverMenu, kScreenMainMenu}));
}

// Each choice opens its screen once the menu has gone, and closing the
// screen brings the menu back; screens made per visit are deleted.
TEST_F(ScreenStateMachineTest, EachChoiceOpensItsScreenAndComesBack) {
  AddPlayers({L"Ada"});
  StartAtTheMenu();
  struct Case {
    int choice, screen;
    bool logoLeaves;
  } cases[] = {{kChoiceOptions, kScreenOptions, false},
               {kChoiceBestNurses, kScreenBestNurses, false},
               {kChoiceCredits, kScreenCredits, false},
               {kChoiceChangePlayer, kScreenProfile, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    const float logoY = gMainMenu->GetLogo()->GetY();
    Choose(c.choice);
    ASSERT_TRUE(Run([&] { return gScreenState == c.screen; }));
    EXPECT_EQ(gMainMenu->GetState(), kaMenuMain::kGone);
    EXPECT_EQ(gMainMenu->GetLogo()->GetY(), logoY);  // the logo stayed
    const hgeGUIObject* close = nullptr;
    switch (c.screen) {
      case kScreenOptions:
        ASSERT_NE(gMenuOptions, nullptr);
        ASSERT_TRUE(Run([] { return gMenuOptions->GetState() == kaMenuOptions::kActive; }));
        close = gMenuOptions->GetOkButton();
        break;
      case kScreenBestNurses:
        ASSERT_NE(gMenuHighscores, nullptr);
        ASSERT_TRUE(Run([] { return gMenuHighscores->GetState() == kaMenuHighscores::kActive; }));
        close = gMenuHighscores->GetControls().GetCtrl(kaMenuHighscores::kOk);
        break;
      case kScreenCredits:
        ASSERT_NE(gMenuCredits, nullptr);
        ASSERT_TRUE(Run([] { return gMenuCredits->GetState() == kaMenuCredits::kActive; }));
        close = gMenuCredits->GetControls().GetCtrl(kaMenuCredits::kOk);
        break;
      default:
        ASSERT_TRUE(Run([] { return gMenuProfile->GetState() == kaMenuProfile::kActive; }));
        close = gMenuProfile->GetControls()->GetCtrl(kaMenuProfile::kOk);
        break;
    }
    ClickOn(close);
    ASSERT_TRUE(BackAtTheMenu());
    EXPECT_EQ(gMenuOptions, nullptr);
    EXPECT_EQ(gMenuHighscores, nullptr);
    EXPECT_EQ(gMenuCredits, nullptr);
    EXPECT_NE(gMenuProfile, nullptr);  // lives on with the menu
  }
}

// Play with nobody to play opens the profile screen; closing it comes back
// to the menu (not to a game) and saves the profiles file.
TEST_F(ScreenStateMachineTest, PlayWithoutAPlayerOpensTheProfileScreen) {
  StartAtTheMenu();
  std::string path;
  ASSERT_TRUE(GetProfileStore()->GetUserFilePath(&path));
  Choose(kChoicePlay);
  ASSERT_TRUE(Run([] { return gScreenState == kScreenProfile; }));
  EXPECT_EQ(gMainMenuChoice, kChoiceChangePlayer);
  // Nobody there: the screen asks for a name; a new player comes back on
  // the player button.
  kaMessageTextBox* dialog = gMenuProfile->GetNameDialog();
  ASSERT_TRUE(Run([&] { return dialog->GetState() == kaMessageBox::kWaiting; }));
  TypeText(L"Zoe", [](float) {});
  ClickOn(dialog->GetControls()->GetCtrl(kaMessageBox::kFirst));
  ASSERT_TRUE(BackAtTheMenu());
  EXPECT_EQ(gMainMenu->GetPlayerButton()->GetAttachedText(), L"Zoe");
  kaProfileStore saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_EQ(saved.GetDefaultProfile(), L"Zoe");
  const std::vector<int> passed = Passed();
  EXPECT_EQ(std::count(passed.begin(), passed.end(), int(kScreenMenuFadeOutOverGame)), 0);
}

// Play and the endless difficulties start a game: the menu fades out over
// it, the game runs, and leaving it through the pause menu's Main menu fades
// the menu back in, logo and all, and ends the game.
class GameFromTheMenuTest : public ScreenStateMachineTest {
 protected:
  void SetUp() override {
    ScreenStateMachineTest::SetUp();
    // Longer frames: a game's screens take many of them.
    hge_->Test_SetFixedDelta(1.0f / 24.0f);
    ASSERT_TRUE(GetAnimationTable()->Load());
    ASSERT_TRUE(GetActionPointCatalogue()->Load());
    AddPlayers({L"Ada"});
    ASSERT_TRUE(GetProfileStore()->SetProfileInt(
        L"Ada", L"hospitalNumber", kaMenuEndless::UnlockHospital(kaMenuEndless::kHard)));
    StartAtTheMenu();
    Passed();
  }
  // The player leaves the game at its first chance: in play, Escape and
  // Main menu.
  void PlayAndLeave(int mode) {
    ASSERT_TRUE(Run([] { return gScreenState == kScreenInGame; }));
    ASSERT_NE(gStageController, nullptr);
    EXPECT_EQ(gStageController->GetSession()->GetMode(), mode);
    ControllerPilot pilot;
    pilot.playing = false;
    pilot.pauseChoice = kaMenuPause::kMainMenu;
    ControllerPilot::Input last;
    for (int frame = 0; frame < 20000 && gScreenState == kScreenInGame; ++frame) {
      const ControllerPilot::Input in = pilot.Next(gStageController);
      ControllerPilot::Inject(last, in);
      last = in;
      ASSERT_TRUE(hge_->Test_RunFrame());
      mSeen.push_back(gScreenState);
    }
    ControllerPilot::Inject(last, ControllerPilot::Input());
    ASSERT_TRUE(BackAtTheMenu());
    EXPECT_EQ(gStageController, nullptr);
    EXPECT_EQ(FindGame(), nullptr);
  }
  const std::vector<int> roundTrip = {kScreenMainMenu, kScreenMenuFadeOutOverGame, kScreenInGame,
                                      kScreenMenuFadeInOverGame, kScreenMainMenu};
};

TEST_F(GameFromTheMenuTest, Play) {
  Choose(kChoicePlay);
  ASSERT_TRUE(Run([] { return gScreenState != kScreenMainMenu; }));
  EXPECT_EQ(gScreenState, kScreenMenuFadeOutOverGame);
  EXPECT_TRUE(gMainMenu->IsFading());
  EXPECT_LT(gMainMenu->GetLogo()->GetY(), 0.0f);  // the logo left with it
  PlayAndLeave(kaGame::kModeCampaign);
  EXPECT_EQ(Passed(), roundTrip);
  EXPECT_FLOAT_EQ(gMainMenu->GetBackground()->GetAlpha(), 1.0f);
  EXPECT_GT(gMainMenu->GetLogo()->GetY(), 0.0f);
}

TEST_F(GameFromTheMenuTest, TheEndlessDifficulties) {
  for (int id : {kaMenuEndless::kEasy, kaMenuEndless::kMedium, kaMenuEndless::kHard,
                 kaMenuEndless::kCancel}) {
    SCOPED_TRACE(id);
    Choose(kChoiceEndless);
    ASSERT_TRUE(
        Run([] { return gMenuEndless && gMenuEndless->GetState() == kaMenuEndless::kActive; }));
    EXPECT_EQ(gScreenState, kScreenEndless);
    ClickOn(gMenuEndless->GetButton(id));
    std::vector<int> expected = {kScreenMainMenu, kScreenEndless};
    if (id != kaMenuEndless::kCancel) {
      PlayAndLeave(kaGame::kModeEndless);
      EXPECT_EQ(FindGame(), nullptr);
      expected.insert(expected.end(), roundTrip.begin() + 1, roundTrip.end());
    } else {
      ASSERT_TRUE(BackAtTheMenu());
      expected.push_back(kScreenMainMenu);
    }
    EXPECT_EQ(gMenuEndless, nullptr);
    EXPECT_EQ(Passed(), expected);
    EXPECT_GT(gMainMenu->GetLogo()->GetY(), 0.0f);
  }
}

// A game that cannot be set up (its hospitals file missing) is not played
// half made: the menu stays and says nothing is wrong with itself.
TEST_F(ScreenStateMachineTest, AGameThatCannotStartLeavesTheMenu) {
  AddPlayers({L"Ada"});
  StartAtTheMenu();
  GetGame()->SetDataFiles(L"Media\\no such hospitals.xml", L"Media\\levels.xml");
  Choose(kChoicePlay);
  ASSERT_TRUE(Run([] { return gMainMenu->GetState() != kaMenuMain::kActive; }));
  ASSERT_TRUE(BackAtTheMenu());
  EXPECT_EQ(gStageController, nullptr);
  EXPECT_EQ(FindGame(), nullptr);
  EXPECT_FLOAT_EQ(gMainMenu->GetBackground()->GetAlpha(), 1.0f);
  const std::vector<int> passed = Passed();
  EXPECT_EQ(std::count(passed.begin(), passed.end(), int(kScreenInGame)), 0);
}

// A completed campaign: the menu fades in, its logo drops in, then the
// credits open; closing them leads to the main menu.
TEST_F(ScreenStateMachineTest, AfterTheCampaignTheCreditsOpen) {
  ASSERT_TRUE(BuildMainMenu());
  gMainMenu->PlayMusic();
  gMainMenu->SetBackgroundAlpha(0.0f);
  gMainMenu->FadeBackground(std::make_unique<kaFadeLinear>(1.0f, 2.0f));
  gScreenState = kScreenMenuFadeInAfterCampaign;
  ASSERT_TRUE(Run([] { return gScreenState == kScreenCredits; }));
  EXPECT_EQ(Passed(), (std::vector<int>{kScreenMenuFadeInAfterCampaign,
                                        kScreenMenuLogoBeforeCredits, kScreenCredits}));
  EXPECT_GT(gMainMenu->GetLogo()->GetY(), 0.0f);
  ASSERT_NE(gMenuCredits, nullptr);
  ASSERT_TRUE(Run([] { return gMenuCredits->GetState() == kaMenuCredits::kActive; }));
  ClickOn(gMenuCredits->GetControls().GetCtrl(kaMenuCredits::kOk));
  ASSERT_TRUE(BackAtTheMenu());
}

// The window switched while the options are open: the box follows and the
// setting is saved; elsewhere only the setting in memory follows.
TEST_F(ScreenStateMachineTest, AWindowSwitchReachesTheOpenOptions) {
  StartAtTheMenu();
  hge_->System_SetStateBool(hgeState::Windowed, false);
  EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"1");
  Choose(kChoiceOptions);
  ASSERT_TRUE(
      Run([] { return gMenuOptions && gMenuOptions->GetState() == kaMenuOptions::kActive; }));
  EXPECT_EQ(gMenuOptions->GetFullscreenBox()->GetValue(), 1.0f);
  hge_->System_SetStateBool(hgeState::Windowed, true);
  EXPECT_EQ(gMenuOptions->GetFullscreenBox()->GetValue(), 0.0f);
  kaProfileStore saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_EQ(std::wstring(saved.GetCommonValue(L"Fullscreen")), L"0");
}

// Quit ends the loop only after the answer Yes and once the menu has gone.
TEST_F(ScreenStateMachineTest, QuitEndsTheLoopOnceTheMenuHasGone) {
  StartAtTheMenu();
  Choose(kChoiceQuit);
  kaMessageBox* box = gMainMenu->GetQuitBox();
  ASSERT_TRUE(Run([&] { return box->GetState() == kaMessageBox::kWaiting; }));
  ClickOn(box->GetControls()->GetCtrl(kaMessageBox::kFirst));
  bool ended = false;
  for (int frame = 0; frame < 600 && !ended; ++frame) {
    ended = !hge_->Test_RunFrame();
    if (!ended) {
      EXPECT_NE(gMainMenu->GetState(), kaMenuMain::kGone);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(gMainMenu->GetState(), kaMenuMain::kGone);
}

}  // namespace
