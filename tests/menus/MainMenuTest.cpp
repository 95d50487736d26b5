// The main menu, headless: built as the screen state machine builds it,
// driven with injected clicks and the fixed frame time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MenuTestUtil.h"
#include "app/kaScreenStateMachine.h"
#include "menus/kaMenuCommon.h"
#include "menus/kaMenuMain.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMessageBox.h"

namespace {

class MainMenuTest : public MenuScreenTest {
 protected:
  void TearDown() override {
    DeleteMenuScreens();
    MenuScreenTest::TearDown();
  }
  kaMenuMain* Build() {
    EXPECT_TRUE(BuildMainMenu());
    return gMainMenu;
  }
  // Keeps the last answer that was not 0.
  void Step(float dt) {
    if (const int id = gMainMenu->Update(dt)) mLast = id;
  }
  auto Stepper() {
    return [this](float dt) { Step(dt); };
  }
  bool RunToState(int state, float seconds = 5.0f) {
    return RunUntil(
        Stepper(), [&] { return gMainMenu->GetState() == state; }, seconds);
  }
  int mLast = 0;
};

// The Endless button opens once the player's campaign reaches the easy
// threshold; a missing or unreadable number counts as 0.
TEST_F(MainMenuTest, EndlessOpensFromTheEasyThreshold) {
  const int easy = GetGlobalInt(L"kaGame", L"EndlessEasyHospital");
  ASSERT_GE(easy, 1);
  struct Case {
    const char* what;
    bool player;
    std::wstring value;  // empty: no key
    bool open;
  } cases[] = {
      {"no player", false, L"", false},
      {"missing", true, L"", false},
      {"not a number", true, L"abc", false},
      {"one below", true, std::to_wstring(easy - 1), false},
      {"the threshold", true, std::to_wstring(easy), true},
      {"beyond it", true, std::to_wstring(easy + 3), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProfiles();
    if (c.player) {
      AddPlayers({L"Ada"});
      if (!c.value.empty()) {
        ASSERT_TRUE(GetProfileStore()->SetProfileValue(L"Ada", L"hospitalNumber", c.value.c_str()));
      }
    }
    kaMenuMain* menu = Build();
    menu->Show(true);
    kaMenuButton* endless = menu->GetButton(kaMenuMain::kEndlessButtonId);
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless->bEnabled, c.open);
    EXPECT_EQ(endless->GetFont(), c.open ? menu->GetNormalFont() : menu->GetGreyFont());
    ASSERT_TRUE(RunToState(kaMenuMain::kActive));
    // A closed button takes no click.
    mLast = 0;
    Click(endless, Stepper());
    EXPECT_EQ(mLast, c.open ? kChoiceEndless : 0);
    DeleteMenuScreens();
  }
}

// Buttons fly in one by one, NextButtonSlideTimeout apart, and the menu takes
// no click before the last one has landed; leaving sends them off the same
// way, and the next Show starts them from the left edge again.
TEST_F(MainMenuTest, ButtonsFlyOneByOneAndClicksWaitForTheLast) {
  const float timeout = GetMenuTuning().nextButtonSlideTimeout;
  ASSERT_GT(timeout, kDt);
  kaMenuMain* menu = Build();
  ASSERT_EQ(menu->GetButtons().size(), 6u);
  kaMenuButton* play = menu->GetButton(kChoicePlay);
  const float playHomeX = play->GetX(), playY = play->GetY();

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    menu->Show(true);
    EXPECT_FLOAT_EQ(menu->GetPanel()->GetY(), menu->GetPanel()->GetDisplayHeight() + kH);
    for (kaMenuButton* b : menu->GetButtons()) EXPECT_FLOAT_EQ(b->GetX(), -b->GetWidth());
    ASSERT_TRUE(RunToState(kaMenuMain::kButtonsIn));

    // The time each button starts moving, from the start of the fly-in.
    const std::vector<kaMenuButton*>& buttons = menu->GetButtons();
    std::vector<float> started(buttons.size(), -1.0f);
    float t = 0;
    mLast = 0;
    bool clickedEarly = false;
    hge_->Test_InjectMouseMove(playHomeX, playY);
    while (menu->GetState() == kaMenuMain::kButtonsIn && t < 5) {
      // Presses on Play's landing place while the buttons fly count for nothing.
      hge_->Test_InjectMouseButton(hgeKey::LButton, int(t / kDt) % 2 == 0);
      Tick(Stepper());
      clickedEarly |= mLast != 0;
      for (size_t k = 0; k < buttons.size(); ++k) {
        if (started[k] < 0 && buttons[k]->GetX() != -buttons[k]->GetWidth()) started[k] = t;
      }
      t += kDt;
    }
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Tick(Stepper());
    EXPECT_FALSE(clickedEarly);
    ASSERT_EQ(menu->GetState(), kaMenuMain::kActive);
    for (size_t k = 0; k < buttons.size(); ++k) {
      EXPECT_NEAR(started[k], k * timeout, kDt * 1.5f) << "button " << k;
      EXPECT_FLOAT_EQ(buttons[k]->GetX(), menu->GetHomeX(k));
    }

    mLast = 0;
    Click(play, Stepper());
    EXPECT_EQ(mLast, kChoicePlay);
    menu->Hide(false);
    std::vector<float> left(buttons.size(), -1.0f);
    t = 0;
    while (menu->GetState() != kaMenuMain::kGone && t < 5) {
      Tick(Stepper());
      for (size_t k = 0; k < buttons.size(); ++k) {
        if (left[k] < 0 && buttons[k]->GetX() != menu->GetHomeX(k)) left[k] = t;
      }
      t += kDt;
    }
    ASSERT_EQ(menu->GetState(), kaMenuMain::kGone);
    for (size_t k = 0; k < buttons.size(); ++k) {
      EXPECT_NEAR(left[k], k * timeout, kDt * 1.5f) << "button " << k;
    }
    // Put back for the next Show, the logo still in place (Hide without it).
    EXPECT_FLOAT_EQ(menu->GetPanel()->GetY(), kH - menu->GetPanel()->GetDisplayHeight() / 1.85f);
    EXPECT_GT(menu->GetLogo()->GetY(), 0.0f);
  }
}

// Quit asks first: No goes back to the active menu, Yes answers 7.
TEST_F(MainMenuTest, QuitAsksAndOnlyYesQuits) {
  kaMenuMain* menu = Build();
  menu->Show(true);
  ASSERT_TRUE(RunToState(kaMenuMain::kActive));
  kaMenuButton* quit = menu->GetButton(kChoiceQuit);

  Click(quit, Stepper());
  EXPECT_EQ(menu->GetState(), kaMenuMain::kQuitQuestion);
  EXPECT_EQ(mLast, 0);
  kaMessageBox* box = menu->GetQuitBox();
  EXPECT_EQ(box->GetText(), GetStringTable()->GetString(L"QuitQuestion"));
  ASSERT_TRUE(RunUntil(Stepper(), [&] { return box->GetState() == kaMessageBox::kWaiting; }));
  Click(box->GetControls()->GetCtrl(kaMessageBox::kSecond), Stepper());
  ASSERT_TRUE(RunToState(kaMenuMain::kActive));
  EXPECT_EQ(mLast, 0);

  Click(quit, Stepper());
  ASSERT_TRUE(RunUntil(Stepper(), [&] { return box->GetState() == kaMessageBox::kWaiting; }));
  // The box's buttons carry their own texts.
  auto* yes = dynamic_cast<kaMenuButton*>(box->GetControls()->GetCtrl(kaMessageBox::kFirst));
  auto* no = dynamic_cast<kaMenuButton*>(box->GetControls()->GetCtrl(kaMessageBox::kSecond));
  ASSERT_TRUE(yes && no);
  EXPECT_EQ(yes->GetText(), GetStringTable()->GetString(L"ButtonYes"));
  EXPECT_EQ(no->GetText(), GetStringTable()->GetString(L"ButtonNo"));
  Click(yes, Stepper());
  ASSERT_TRUE(RunUntil(Stepper(), [&] { return mLast == kaMenuMain::kQuitConfirmed; }));
}

// The player button shows the current player's name, and the background
// fade is reported while it runs.
TEST_F(MainMenuTest, PlayerNameAndBackgroundFade) {
  AddPlayers({L"Ada"});
  kaMenuMain* menu = Build();
  EXPECT_EQ(menu->GetPlayerButton()->GetAttachedText(), L"Ada");
  EXPECT_FALSE(menu->IsFading());
  menu->SetBackgroundAlpha(1.0f);
  menu->FadeBackground(std::make_unique<kaFadeLinear>(0.0f, 2.0f));
  EXPECT_TRUE(menu->IsFading());
  float t = 0;
  while (menu->IsFading() && t < 2) {
    Step(kDt);
    t += kDt;
  }
  EXPECT_NEAR(t, 0.5f, 2 * kDt);
  EXPECT_FLOAT_EQ(menu->GetBackground()->GetAlpha(), 0.0f);
}

}  // namespace
