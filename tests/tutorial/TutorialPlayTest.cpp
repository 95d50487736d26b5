// The tutorial's days played headless from the pack by the scripted player,
// through the pointer only (OK buttons too): the steps come in the table's
// order, the clock stands still or runs as the steps say, patients come when
// the tutor lets them, the forbidden drop is refused, and days without a
// chain close it at once. The frame of step 11103 is kept to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "TestPictures.h"
#include "patients/kaPatient.h"
#include "scene/kaObject.h"
#include "session/kaGame.h"
#include "tutorial/kaTutorial.h"
#include "tutorial/kaTutorialSteps.h"
#include "ui/kaMessageBoxImg.h"

namespace {

// What happened while a step was shown.
struct StepVisit {
  int step = 0;
  float clockAtStart = 0.0f, clockAtEnd = 0.0f;
  int spawnedAtStart = 0, spawnedAtEnd = 0;
};

class TutorialPlayTest : public HeadlessWindow {
 protected:
  // Plays the day until its chain is over (or the frames run out).
  std::vector<StepVisit> PlayDay(int hospital, int stage, int maxFrames = 60 * 60 * 8) {
    StageHarnessOptions options;
    options.hospital = hospital;
    options.stage = stage;
    options.seed = 5;
    options.tutorial = true;
    EXPECT_TRUE(harness_.Start(options));
    std::vector<StepVisit> visits;
    kaTutorial* tutorial = GetTutorial();
    const kaGame* game = harness_.GetGame();
    // A frame counts for the step it ends with.
    for (int frame = 0; frame < maxFrames && game && tutorial->IsActive(); ++frame) {
      const float clock = game->GetElapsed();
      const int spawned = game->GetSpawnedCount();
      if (onFrame_) onFrame_();
      harness_.Step();
      if (!tutorial->IsActive()) break;
      if (visits.empty() || visits.back().step != tutorial->GetStep()) {
        visits.push_back({tutorial->GetStep(), clock, clock, spawned, spawned});
      }
      visits.back().clockAtEnd = game->GetElapsed();
      visits.back().spawnedAtEnd = game->GetSpawnedCount();
    }
    return visits;
  }
  static std::vector<int> Steps(const std::vector<StepVisit>& visits) {
    std::vector<int> steps;
    for (const StepVisit& visit : visits) steps.push_back(visit.step);
    return steps;
  }
  static const StepVisit* Find(const std::vector<StepVisit>& visits, int step) {
    for (const StepVisit& visit : visits) {
      if (visit.step == step) return &visit;
    }
    return nullptr;
  }
  // The chain's rows from first to last, in the table's order.
  static std::vector<int> Chain(int first, int last) {
    std::vector<int> steps;
    for (const kaTutorialStep& row : kaTutorial::GetSteps()) {
      if (row.id >= first && row.id <= last) steps.push_back(row.id);
    }
    return steps;
  }

  StageHarness harness_;
  std::function<void()> onFrame_;
};

TEST_F(TutorialPlayTest, TheFirstDayIsLedStepByStep) {
  bool kept = false;
  onFrame_ = [&] {
    kaTutorial* tutorial = GetTutorial();
    if (kept || tutorial->GetStep() != 11103) return;
    const kaMessageBoxImg* window = tutorial->GetWindow();
    if (!window || window->GetState() != kaMessageBox::kWaiting) return;
    if (tutorial->GetArrows().empty() || tutorial->GetArrows().back().carrier->GetAlpha() < 1.0f) {
      return;
    }
    kept = true;
    harness_.Draw();
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "tutorial-step-11103.png"));
    // The arrow's red over patient 0, below the dimmed window.
    float x = 0, y = 0;
    ASSERT_TRUE(tutorial->GetArrowTip(tutorial->GetArrows().back(), &x, &y));
    const kaPatient* first = FindPatient(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(x, first->GetX(), 1.0f);
    EXPECT_LT(y, first->GetY());
    const uint32_t body = Pixel(int(x), int(y) - 30);
    EXPECT_GT((body >> 16) & 0xFF, 2 * ((body >> 8) & 0xFF)) << std::hex << body;
  };
  const std::vector<StepVisit> visits = PlayDay(0, 1);
  onFrame_ = nullptr;
  EXPECT_TRUE(kept);
  EXPECT_EQ(Steps(visits), Chain(11101, 11119));
  // The clock waits through the lessons and runs from the last notice on.
  for (const StepVisit& visit : visits) {
    SCOPED_TRACE(visit.step);
    if (visit.step <= 11117) {
      EXPECT_EQ(visit.clockAtEnd, 0.0f);
    }
  }
  if (const StepVisit* last = Find(visits, 11118)) {
    EXPECT_GT(last->clockAtEnd, last->clockAtStart);
  }
  // Nobody comes before the first lesson; then one patient for each lesson.
  if (const StepVisit* v = Find(visits, 11101)) {
    EXPECT_EQ(v->spawnedAtEnd, 0);
  }
  if (const StepVisit* v = Find(visits, 11102)) {
    EXPECT_EQ(v->spawnedAtEnd, 1);
  }
  if (const StepVisit* v = Find(visits, 11111)) {
    EXPECT_EQ(v->spawnedAtEnd, 1);
  }
  if (const StepVisit* v = Find(visits, 11112)) {
    EXPECT_EQ(v->spawnedAtEnd, 2);
  }
  if (const StepVisit* v = Find(visits, 11115)) {
    EXPECT_EQ(v->spawnedAtEnd, 3);
  }
  EXPECT_GT(harness_.GetPlayer().GetOkPresses(), 0);
}

TEST_F(TutorialPlayTest, TheSecondHospitalsBreakdownDay) {
  // The clock runs until a machine breaks; the tutor then explains, with the
  // game held behind its windows.
  const std::vector<StepVisit> visits = PlayDay(1, 5);
  EXPECT_EQ(Steps(visits), Chain(12500, 12503));
  const StepVisit* before = Find(visits, 12500);
  ASSERT_NE(before, nullptr);
  EXPECT_GT(before->clockAtEnd, before->clockAtStart);
  EXPECT_GT(harness_.GetGame()->GetBreakdownCount(), 0);
  for (int step : {12501, 12502, 12503}) {
    const StepVisit* notice = Find(visits, step);
    ASSERT_NE(notice, nullptr) << step;
    EXPECT_LE(notice->clockAtEnd - notice->clockAtStart, 0.05f) << step;
  }
  EXPECT_FALSE(GetTutorial()->IsActive());
}

TEST_F(TutorialPlayTest, TheFourthDayHasNoChain) {
  const std::vector<StepVisit> visits = PlayDay(0, 4);
  EXPECT_TRUE(visits.empty());
  EXPECT_FALSE(GetTutorial()->IsActive());
}

struct DayRow {
  int stage;
  int first, last;
};

TEST_F(TutorialPlayTest, TheLaterDaysOfTheFirstHospital) {
  for (const DayRow& row : {DayRow{2, 11200, 11205}, DayRow{3, 11300, 11303},
                            DayRow{5, 11500, 11502}, DayRow{6, 11600, 11603}}) {
    SCOPED_TRACE(row.stage);
    const std::vector<StepVisit> visits = PlayDay(0, row.stage);
    EXPECT_EQ(Steps(visits), Chain(row.first, row.last));
    EXPECT_FALSE(GetTutorial()->IsActive());
    if (row.stage == 3) {
      // The waiting patient was dragged to its machine once, refused, and
      // then sat down; the clock waited for it.
      EXPECT_EQ(harness_.GetPlayer().GetForbiddenTries(), 1);
      const StepVisit* wait = Find(visits, 11302);
      ASSERT_NE(wait, nullptr);
      EXPECT_EQ(wait->clockAtEnd, wait->clockAtStart);
    }
  }
}

}  // namespace
