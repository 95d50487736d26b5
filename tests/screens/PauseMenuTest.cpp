// The pause menu, headless and silent: built as the stage controller builds
// it, driven by injected clicks and keys at the fixed frame time.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScreenTestUtil.h"
#include "scene/kaObject.h"
#include "screens/kaMenuPause.h"
#include "screens/kaScreenDim.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBox.h"

namespace {

class PauseMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    mMenu = std::make_unique<kaMenuPause>();
    ASSERT_TRUE(mMenu->Build());
  }
  void TearDown() override {
    mMenu.reset();
    ScreenTest::TearDown();
  }
  // Keeps the last answer that was not 0.
  auto Stepper() {
    return [this](float dt) {
      if (const int id = mMenu->Update(dt)) mLast = id;
    };
  }
  bool RunToState(int state, float seconds = 5.0f) {
    return RunUntil(
        Stepper(), [&] { return mMenu->GetState() == state; }, seconds);
  }
  void OpenToIdle() {
    mMenu->Show();
    ASSERT_TRUE(RunToState(kaMenuPause::kIdle));
    mLast = 0;
  }
  // The owner's part once a choice is made: Hide, then steps until done.
  void LeaveToDone() {
    mMenu->Hide();
    ASSERT_TRUE(RunToState(kaMenuPause::kDone));
  }

  std::unique_ptr<kaMenuPause> mMenu;
  int mLast = 0;
};

// Five buttons in order with their captions; they fly in one after another,
// NextButtonSlideTimeout apart, and neither clicks nor Escape count before
// the last one has landed.
TEST_F(PauseMenuTest, ButtonsFlyInOneByOneAndNothingCountsBeforeTheLast) {
  const float timeout = GetGlobalFloat(L"kaMenu", L"NextButtonSlideTimeout");
  ASSERT_GT(timeout, kDt);
  const std::vector<kaMenuButton*>& buttons = mMenu->GetButtons();
  const wchar_t* captions[] = {L"ButtonResume", L"ButtonRestart", L"ButtonOptions",
                               L"ButtonMainMenu", L"ButtonQuit"};
  ASSERT_EQ(buttons.size(), 5u);
  for (size_t k = 0; k < buttons.size(); ++k) {
    EXPECT_EQ(buttons[k]->id, int(k) + 1);
    EXPECT_EQ(buttons[k]->GetText(), GetStringTable()->GetString(captions[k]));
    EXPECT_FALSE(buttons[k]->GetText().empty());
    if (k > 0) {
      EXPECT_LT(buttons[k - 1]->GetY(), buttons[k]->GetY());
    }
  }
  // The board holds all five.
  const kaObject* panel = mMenu->GetPanel();
  EXPECT_LT(buttons.back()->rect.y2, panel->GetY() + panel->GetDisplayHeight() / 2);

  mMenu->Show();
  EXPECT_EQ(mMenu->GetState(), kaMenuPause::kPanelIn);
  EXPECT_FLOAT_EQ(panel->GetY(), -panel->GetDisplayHeight());
  for (kaMenuButton* b : buttons) EXPECT_FLOAT_EQ(b->GetX(), -b->GetWidth());

  // Presses on Resume's place and Escape every other frame while it opens.
  const float restX = mMenu->GetRestX(0), restY = buttons[0]->GetY();
  hge_->Test_InjectMouseMove(restX, restY);
  std::vector<float> started(buttons.size(), -1.0f);
  float t = 0, buttonsFrom = -1;
  int frame = 0;
  while (mMenu->GetState() < kaMenuPause::kIdle && t < 5) {
    const bool down = frame % 2 == 0;
    hge_->Test_InjectMouseButton(hgeKey::LButton, down);
    hge_->Test_InjectKey(hgeKey::Escape, down ? 27 : 0, down);
    Tick(Stepper());
    t += kDt;
    ++frame;
    if (buttonsFrom < 0 && mMenu->GetState() == kaMenuPause::kButtonsIn) buttonsFrom = t;
    for (size_t k = 0; k < buttons.size(); ++k) {
      if (started[k] < 0 && buttons[k]->GetX() != -buttons[k]->GetWidth()) started[k] = t;
    }
  }
  hge_->Test_InjectMouseButton(hgeKey::LButton, false);
  hge_->Test_InjectKey(hgeKey::Escape, 0, false);
  EXPECT_EQ(mLast, 0);
  ASSERT_EQ(mMenu->GetState(), kaMenuPause::kIdle);
  EXPECT_FLOAT_EQ(panel->GetY(), mMenu->GetPanelRestY());
  for (size_t k = 0; k < buttons.size(); ++k) {
    EXPECT_FLOAT_EQ(buttons[k]->GetX(), mMenu->GetRestX(k));
  }
  // The first starts as the panel lands, the last four timeouts after it.
  EXPECT_NEAR(started[0], buttonsFrom + kDt, kDt * 1.01f);
  EXPECT_NEAR(started[4] - started[0], 4 * timeout, kDt * 1.01f);

  // Idle, Escape resumes at once, without a question.
  Tick(Stepper());
  PressKey(hgeKey::Escape, Stepper());
  EXPECT_EQ(mLast, kaMenuPause::kResume);
  EXPECT_EQ(mMenu->GetState(), kaMenuPause::kIdle);
}

// Resume and Options answer at once; Restart, Main menu and Quit ask first:
// Yes answers the button, No goes back to the idle menu with nothing chosen.
// After each choice the menu leaves, and the next Show finds every piece
// back in place.
TEST_F(PauseMenuTest, ChoicesAskWhereTheyMustAndTheMenuComesBackWhole) {
  struct Case {
    int id;
    const wchar_t* question;  // null: none
    int answer;               // 1 Yes, 2 No (with a question)
  } cases[] = {
      {kaMenuPause::kResume, nullptr, 0},
      {kaMenuPause::kOptions, nullptr, 0},
      {kaMenuPause::kRestart, L"RestartQuestion", 1},
      {kaMenuPause::kRestart, L"RestartQuestion", 2},
      {kaMenuPause::kMainMenu, L"MenuQuestion", 1},
      {kaMenuPause::kMainMenu, L"MenuQuestion", 2},
      {kaMenuPause::kQuit, L"QuitQuestion", 1},
      {kaMenuPause::kQuit, L"QuitQuestion", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.id << " answer " << c.answer);
    OpenToIdle();
    Click(mMenu->GetButton(c.id), Stepper());
    if (!c.question) {
      EXPECT_EQ(mLast, c.id);
      EXPECT_EQ(mMenu->GetState(), kaMenuPause::kIdle);
    } else {
      EXPECT_EQ(mLast, 0);
      ASSERT_EQ(mMenu->GetState(), kaMenuPause::kQuestion);
      kaMessageBox* box = mMenu->GetQuestionBox();
      EXPECT_EQ(box->GetText(), GetStringTable()->GetString(c.question));
      EXPECT_FALSE(box->GetText().empty());
      ASSERT_TRUE(RunUntil(Stepper(), [&] { return box->GetState() == kaMessageBox::kWaiting; }));
      Click(box->GetControls()->GetCtrl(c.answer), Stepper());
      ASSERT_TRUE(RunUntil(Stepper(), [&] { return box->IsClosed(); }));
      Tick(Stepper());
      if (c.answer == kaMessageBox::kFirst) {
        EXPECT_EQ(mLast, c.id);
      } else {
        EXPECT_EQ(mLast, 0);
        EXPECT_EQ(mMenu->GetState(), kaMenuPause::kIdle);
        EXPECT_EQ(mMenu->GetAskedId(), 0);
        // The idle menu takes input again.
        PressKey(hgeKey::Escape, Stepper());
        EXPECT_EQ(mLast, kaMenuPause::kResume);
      }
    }
    LeaveToDone();
    EXPECT_FLOAT_EQ(mMenu->GetDim()->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(mMenu->GetPanel()->GetY(), mMenu->GetPanelRestY());
    for (size_t k = 0; k < mMenu->GetButtons().size(); ++k) {
      EXPECT_FLOAT_EQ(mMenu->GetButtons()[k]->GetX(), mMenu->GetRestX(k));
    }
  }
}

// Leaving: the buttons fly out to the right one after another, then the
// panel drops out of the bottom edge; the dim comes and goes with the menu.
TEST_F(PauseMenuTest, LeavingSendsTheButtonsRightAndThePanelDown) {
  OpenToIdle();
  EXPECT_FLOAT_EQ(mMenu->GetDim()->GetAlpha(), GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha"));
  mMenu->Hide();
  EXPECT_EQ(mMenu->GetState(), kaMenuPause::kButtonsOut);
  float dropTo = 0;
  bool buttonsGoneFirst = true;
  for (int frame = 0; frame < 600 && mMenu->GetState() != kaMenuPause::kDone; ++frame) {
    Tick(Stepper());
    if (mMenu->GetState() == kaMenuPause::kPanelOut && dropTo == 0) {
      for (kaMenuButton* b : mMenu->GetButtons()) {
        buttonsGoneFirst &= b->GetX() - b->GetWidth() / 2 >= kW;
      }
      ASSERT_NE(mMenu->GetPanel()->GetMovement(), nullptr);
      dropTo = mMenu->GetPanel()->GetMovement()->GetDestinationY();
    }
  }
  ASSERT_EQ(mMenu->GetState(), kaMenuPause::kDone);
  EXPECT_TRUE(buttonsGoneFirst);
  EXPECT_FLOAT_EQ(dropTo, kH + mMenu->GetPanel()->GetDisplayHeight());
  EXPECT_FLOAT_EQ(mMenu->GetDim()->GetAlpha(), 0.0f);
}

// Any number of buttons may be added (the rest places grow with them); an
// id already taken adds nothing.
TEST_F(PauseMenuTest, ManyButtonsFlyAndATakenIdIsRefused) {
  kaMenuPause menu;
  ASSERT_TRUE(menu.Init(GetTextureManager()->GetTexture(kaMenuPause::kPicture)));
  for (int id = 1; id <= 24; ++id) menu.AddButton(L"B" + std::to_wstring(id), id);
  menu.AddButton(L"again", 3);
  ASSERT_EQ(menu.GetButtons().size(), 24u);
  EXPECT_EQ(menu.GetButton(3)->GetText(), L"B3");
  menu.Show();
  ASSERT_TRUE(RunUntil([&](float dt) { menu.Update(dt); },
                       [&] { return menu.GetState() == kaMenuPause::kIdle; }, 20.0f));
  for (size_t k = 0; k < 24; ++k) EXPECT_FLOAT_EQ(menu.GetButtons()[k]->GetX(), menu.GetRestX(k));
}

}  // namespace
