// The tutor's window and arrows: each step's text from the pack where the
// table wants a window, placed where the step puts it; the arrows fade in,
// bounce, fade out and go, and are drawn with their tips on their targets.
#include <gtest/gtest.h>

#include <cmath>

#include "TestPictures.h"
#include "TutorialTestUtil.h"

namespace {

class TutorialWindowTest : public TutorialFixture {};

TEST_F(TutorialWindowTest, EveryWindowedStepHasItsTextInThePack) {
  const std::pair<int, const wchar_t*> keys[] = {{11103, L"Tutorial1.1.1.3"},
                                                 {21705, L"Tutorial2.1.7.5"},
                                                 {30001, L"Tutorial3.0.0.1"},
                                                 {13110, L"Tutorial1.3.1.10"}};
  for (const auto& [step, key] : keys) EXPECT_EQ(kaTutorial::GetTextKey(step), key);
  int windows = 0;
  for (const kaTutorialStep& row : kaTutorial::GetSteps()) {
    if (row.window == kaTutorialStep::kNoWindow) continue;
    ++windows;
    const std::wstring key = kaTutorial::GetTextKey(row.id);
    EXPECT_FALSE(GetStringTable()->GetString(key.c_str()).empty()) << row.id;
    // The window shows it with a button exactly where the table says.
    tutorial_->SetStep(row.id);
    ASSERT_TRUE(tutorial_->IsActive()) << row.id;
    ASSERT_NE(tutorial_->GetWindow(), nullptr);
    EXPECT_EQ(tutorial_->GetWindow()->GetText(), GetStringTable()->GetString(key.c_str()));
    EXPECT_EQ(OkButton() != nullptr, row.window == kaTutorialStep::kWithOk) << row.id;
  }
  EXPECT_GT(windows, 0);
  // Ids the chains pass through without a window of their own.
  for (int step : {11100, 11200, 11300, 11500, 11600, 12500, 13100, 16100, 21203}) {
    const kaTutorialStep* row = kaTutorial::FindStep(step);
    ASSERT_NE(row, nullptr) << step;
    EXPECT_EQ(row->window, kaTutorialStep::kNoWindow) << step;
  }
}

TEST_F(TutorialWindowTest, WindowsArePlacedByStep) {
  struct Row {
    int step;
    kaTutorial::Placement at;
  };
  const Row rows[] = {
      {11103, {1.0f, 0.0f, 720.0f, 50.0f}},   {11302, {1.0f, 0.0f, 720.0f, 50.0f}},
      {11104, {0.0f, 0.0f, 80.0f, 50.0f}},    {22104, {0.0f, 0.0f, 80.0f, 50.0f}},
      {11116, {0.5f, 0.75f, 400.0f, 300.0f}}, {13107, {0.5f, 1.0f, 400.0f, 570.0f}},
      {21203, {0.0f, 0.5f, 40.0f, 330.0f}},   {22106, {1.0f, 0.5f, 720.0f, 330.0f}},
      {11101, {0.5f, 0.5f, 400.0f, 300.0f}},  {30004, {0.5f, 0.5f, 400.0f, 300.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    const kaTutorial::Placement at = kaTutorial::GetWindowPlacement(row.step);
    EXPECT_FLOAT_EQ(at.hotX, row.at.hotX);
    EXPECT_FLOAT_EQ(at.hotY, row.at.hotY);
    EXPECT_FLOAT_EQ(at.x, row.at.x);
    EXPECT_FLOAT_EQ(at.y, row.at.y);
  }
  // The window slides to it: the top-right corner of 11103's at (720, 50).
  tutorial_->SetStep(11103);
  Settle();
  kaObject* panel = tutorial_->GetWindow()->GetPanel();
  EXPECT_FLOAT_EQ(panel->GetX(), 720.0f);
  EXPECT_FLOAT_EQ(panel->GetY(), 50.0f);
  EXPECT_FLOAT_EQ(panel->GetPivotX(), 1.0f);
  EXPECT_FLOAT_EQ(panel->GetPivotY(), 0.0f);
}

TEST_F(TutorialWindowTest, ArrowsFadeInBounceAndGo) {
  const float speed = GetGlobalFloat(L"kaTutorial", L"ArrowFadeSpeed");
  const float offset = GetGlobalFloat(L"kaTutorial", L"ArrowMoveOffset");
  ASSERT_GT(speed, 0.0f);
  ASSERT_GT(offset, 0.0f);
  tutorial_->SetStep(11104);  // P1
  ASSERT_EQ(tutorial_->GetArrows().size(), 1u);
  const kaTutorial::Arrow& arrow = tutorial_->GetArrows().front();
  EXPECT_FLOAT_EQ(arrow.carrier->GetAlpha(), 0.0f);
  float lowest = 0.0f, highest = 0.0f, alpha = 0.0f;
  bool turnedUp = false, turnedDown = false;
  float last = 0.0f, lastStep = 0.0f;
  for (int i = 0; i < 600; ++i) {
    Tick();
    const float y = arrow.carrier->GetY();
    if (lastStep < 0.0f && y - last > 0.0f) turnedDown = true;
    if (lastStep > 0.0f && y - last < 0.0f) turnedUp = true;
    if (y != last) lastStep = y - last;
    last = y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    alpha = arrow.carrier->GetAlpha();
  }
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_TRUE(turnedUp && turnedDown) << "it bounces";
  EXPECT_NEAR(lowest, -offset, 0.5f);
  EXPECT_NEAR(highest, offset, 0.5f);
  EXPECT_FALSE(arrow.done);

  // Hidden: it fades and is deleted once faded.
  tutorial_->HideArrows();
  ASSERT_TRUE(tutorial_->GetArrows().front().done);
  int frames = 0;
  while (!tutorial_->GetArrows().empty() && frames < 600) {
    Tick();
    ++frames;
  }
  EXPECT_TRUE(tutorial_->GetArrows().empty());
  EXPECT_NEAR(frames * kDt, 1.0f / speed, 3 * kDt);
}

TEST_F(TutorialWindowTest, TheArrowsTipIsDrawnOnItsTargetFlippedAsAsked) {
  tutorial_->Close();
  kaObject* picture = tutorial_->GetArrowPicture();
  ASSERT_NE(picture, nullptr);
  ASSERT_GT(picture->GetFrameHeight(), 0.0f);
  const float h = picture->GetFrameHeight();
  // The clock's target lies a picture's height below the clock.
  EXPECT_FLOAT_EQ(tutorial_->GetClockPoint()[0], 800.0f - 47.5f);
  EXPECT_FLOAT_EQ(tutorial_->GetClockPoint()[1], h + 125.0f);
  EXPECT_FLOAT_EQ(tutorial_->GetWorkshopPoint(2)[0], 400.0f - 270.0f);

  struct Row {
    bool flipY;
    float tipX, tipY;
  };
  for (const Row& row : {Row{false, 300.0f, 400.0f}, Row{true, 500.0f, 250.0f}}) {
    SCOPED_TRACE(row.flipY ? "flipped" : "upright");
    tutorial_->Reset();
    tutorial_->SetStep(11200);  // active, no window, no arrow of its own
    tutorial_->AddArrow(false, row.flipY, row.tipX, row.tipY);
    for (int i = 0; i < 120; ++i) Tick();
    const kaTutorial::Arrow& arrow = tutorial_->GetArrows().back();
    float x = 0, y = 0;
    ASSERT_TRUE(tutorial_->GetArrowTip(arrow, &x, &y));
    Frame([&] { tutorial_->Render(); });
    const int ix = int(std::lround(x)), iy = int(std::lround(y));
    // Upright, the arrow hangs above the point, its tip on it; flipped, it
    // stands on the same side with its tip at the top.
    const int solidY = row.flipY ? iy - int(h) + 3 : iy - 3;
    const int bodyY = iy - int(h / 2);
    EXPECT_NE(Pixel(ix, solidY), 0u);
    EXPECT_NE(Pixel(ix, bodyY), 0u);
    EXPECT_EQ(Pixel(ix, iy + 6), 0u) << "nothing below the point";
    EXPECT_EQ(Pixel(ix - 28, row.flipY ? iy - int(h) + 4 : iy - 4), 0u) << "it narrows to a tip";
    const uint32_t body = Pixel(ix, bodyY);
    EXPECT_GT((body >> 16) & 0xFF, 2 * ((body >> 8) & 0xFF)) << "a red arrow";
  }
  // The picture's own flips and alpha are left as they were.
  bool fx = true, fy = true;
  picture->GetSprite()->GetFlip(&fx, &fy);
  EXPECT_FALSE(fx);
  EXPECT_FALSE(fy);
  EXPECT_FLOAT_EQ(picture->GetAlpha(), 1.0f);
  SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "tutorial_arrow.png");
}

}  // namespace
