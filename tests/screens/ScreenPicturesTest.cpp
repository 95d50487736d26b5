// The in-game screens drawn headless from the pack over a hospital picture,
// kept in the build tree's test-pictures folder to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenTestUtil.h"
#include "TestPictures.h"
#include "scene/kaObject.h"
#include "screens/kaEndScreen.h"
#include "screens/kaLevelDescription.h"
#include "screens/kaMenuPause.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBox.h"

namespace {

// Walks the objectives panel, the pause menu and the end screen through their states and keeps a
// picture at each stop. Settle steps a screen until it reaches a state; Keep then draws it over
// the shared backdrop, saves the frame and compares it with the one kept just before. The test is
// therefore one chain: the order of the Keep calls decides which pictures must differ.
class ScreenPicturesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // What the screens open over: the hospital on a sunny morning.
    mBackdrop = std::make_unique<kaObject>(
        GetTextureManager()->GetTexture(L"Media\\Textures\\Menu\\Main\\main_background.dds"),
        kW / 2.0f, kH / 2.0f);
  }
  void TearDown() override {
    // Made after the base set-up, so released before the base tear-down.
    mBackdrop.reset();
    ScreenTest::TearDown();
  }
  // Draws the backdrop and the screen, keeps the frame, and checks it is not
  // the frame kept before.
  template <typename Draw>
  void Keep(const std::string& name, Draw draw) {
    SCOPED_TRACE(name);
    Frame([&] {
      mBackdrop->Render();
      draw();
    });
    const std::vector<uint32_t> frame = hge_->Test_GetFrame();
    EXPECT_TRUE(SaveTestPicture(frame, kW, kH, "screens-" + name + ".png"));
    // The first picture of a test has no predecessor to differ from.
    if (!mLast.empty()) {
      int changed = 0;
      for (size_t i = 0; i < frame.size(); ++i) {
        // The mask drops the alpha byte, so only visible colour counts as a change.
        changed += (frame[i] & 0xFFFFFF) != (mLast[i] & 0xFFFFFF);
      }
      EXPECT_GT(changed, 3000);
    }
    mLast = frame;
  }
  // A failed ASSERT here returns from Settle alone: the failure is recorded, but the calling test
  // runs on to its next line.
  template <typename Step, typename Done>
  void Settle(Step step, Done done) {
    ASSERT_TRUE(RunUntil(step, done, 10.0f));
  }
  std::unique_ptr<kaObject> mBackdrop;
  std::vector<uint32_t> mLast;
};

TEST_F(ScreenPicturesTest, EveryScreenSettled) {
  kaLevelDescription panel;
  ASSERT_TRUE(panel.Init());
  auto panelStep = StepOf(&panel);
  panel.Show(kaLevelDescription::DescriptionKey(false, 0, 2), {false, 8, 1499.6f});
  Settle(panelStep, [&] { return panel.GetState() == kaLevelDescription::kShown; });
  Keep("objectives", [&] { panel.Render(); });
  // The same panel is shown twice, so it has to run out to kDone before the second Show.
  panel.Hide();
  Settle(panelStep, [&] { return panel.GetState() == kaLevelDescription::kDone; });
  panel.Show(kaLevelDescription::DescriptionKey(true, 2, 1), {true, 0, 0.0f});
  Settle(panelStep, [&] { return panel.GetState() == kaLevelDescription::kShown; });
  Keep("objectives-endless", [&] { panel.Render(); });

  kaMenuPause pause;
  ASSERT_TRUE(pause.Build());
  // Update returns the player's choice, which this stepper drops.
  auto pauseStep = [&](float dt) { pause.Update(dt); };
  pause.Show();
  Settle(pauseStep, [&] { return pause.GetState() == kaMenuPause::kIdle; });
  Keep("pause", [&] { pause.Render(); });
  Click(pause.GetButton(kaMenuPause::kRestart), pauseStep);
  kaMessageBox* question = pause.GetQuestionBox();
  Settle(pauseStep, [&] { return question->GetState() == kaMessageBox::kWaiting; });
  Keep("pause-question", [&] { pause.Render(); });

  // Show gets 10, 15 and 1500 beside these rows: 6 treated is under 10, 11 lies between 10 and 15,
  // and 16 is over 15. Funds of 420 miss 1500, while 1650 and 2480 pass it.
  struct Day {
    const char* name;
    int treated;
    float funds;
  } days[] = {{"end-lost", 6, 420}, {"end-won", 11, 1650}, {"end-expert", 16, 2480}};
  for (const Day& day : days) {
    kaEndScreen end;
    ASSERT_TRUE(end.Init());
    auto endStep = StepOf(&end);
    end.Show(day.treated, 10, 15, day.funds, 1500, 3, 2);
    Settle(endStep, [&] { return end.GetState() == kaEndScreen::kCounting; });
    if (day.treated == 11) {
      while (end.GetCountTimer() < 1.5f) Tick(endStep);
      Keep("end-counting", [&] { end.Render(); });
    }
    Settle(endStep, [&] { return end.GetState() == kaEndScreen::kButtons; });
    // The confetti on its way.
    for (int i = 0; i < 30; ++i) Tick(endStep);
    Keep(day.name, [&] { end.Render(); });
    // Clicked only after the day's own picture is kept, or the question box would cover it.
    if (day.treated == 11) {
      Click(end.GetButton(kaEndScreen::kTryAgainButton), endStep);
      kaMessageBox* box = end.GetQuestionBox();
      Settle(endStep, [&] { return box->GetState() == kaMessageBox::kWaiting; });
      Keep("end-question", [&] { end.Render(); });
    }
  }
}

}  // namespace
