// Whole demo stages played through the harness: the scripted player against
// an idle one, the same seed twice, and a mid-stage frame to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "TestPictures.h"
#include "session/kaGame.h"

namespace {

// The stage as loaded, before play.
struct StagePlan {
  int objectives = 0;
  int expert = 0;
  float time = 0.0f;
  float interval = 0.0f;
  int breakdownsDue = 0;
};

class StageHarnessTest : public HeadlessWindow {
 protected:
  // A stage of the first hospital played to its end by one player.
  static StageCounts Play(int stage, bool scripted, StagePlan* plan = nullptr, int seed = 7) {
    StageHarness harness;
    StageHarnessOptions options;
    options.stage = stage;
    options.scripted = scripted;
    options.seed = seed;
    if (!harness.Start(options)) {
      ADD_FAILURE() << "stage " << stage << " did not start";
      return StageCounts();
    }
    const kaGame* game = harness.GetGame();
    if (plan) {
      *plan = {game->GetObjectives(), game->GetExpertObjectives(), game->GetStageTime(),
               game->GetSpawnInterval(), game->GetBreakdownsDue()};
    }
    return harness.Run();
  }
};

// What every played stage keeps to, whoever plays it.
void ExpectBooksBalance(const StageCounts& c, const StagePlan& plan) {
  const float dt = StageHarnessOptions().frameTime;
  // Every patient made is treated, has left, or is still inside.
  EXPECT_EQ(c.spawned, c.treated + c.left + c.inside);
  // The money on display is what the patients paid.
  EXPECT_NEAR(c.money, c.bills, 0.01);
  // The stress music starts once, in the last quarter; the hospital's own
  // music at the start and again at the end.
  EXPECT_EQ(c.stressMusic, 1);
  EXPECT_EQ(c.music, 2);
  // The first patient comes at once, then at least one every gap.
  ASSERT_FALSE(c.spawnTimes.empty());
  EXPECT_LE(c.spawnTimes.front(), dt * 1.5f);
  for (size_t i = 1; i < c.spawnTimes.size(); ++i) {
    EXPECT_LE(c.spawnTimes[i] - c.spawnTimes[i - 1], plan.interval + dt * 1.5f) << i;
  }
  EXPECT_GE(c.spawned, int(std::floor(plan.time / plan.interval)));
}

TEST_F(StageHarnessTest, TheScriptedPlayerReachesTheGoalsAndAnIdleOneTreatsNobody) {
  StagePlan plan;
  const StageCounts scripted = Play(2, true, &plan);
  ExpectBooksBalance(scripted, plan);
  EXPECT_GE(scripted.treated, plan.expert);
  EXPECT_TRUE(scripted.objectiveReached);
  EXPECT_TRUE(scripted.expertReached);
  EXPECT_GT(scripted.drags, 0);
  EXPECT_GT(scripted.orders, 0);
  // The breakdowns the maintenance slider leaves, each repaired.
  EXPECT_GT(plan.breakdownsDue, 0);
  EXPECT_EQ(scripted.breakdowns, plan.breakdownsDue);
  EXPECT_EQ(scripted.repairs, scripted.breakdowns);

  const StageCounts idle = Play(2, false, &plan);
  ExpectBooksBalance(idle, plan);
  EXPECT_EQ(idle.treated, 0);
  EXPECT_GT(idle.left, 0);
  EXPECT_FALSE(idle.objectiveReached);
  EXPECT_EQ(idle.drags + idle.orders, 0);
  // The same breakdowns come, and stay: nobody repairs them.
  EXPECT_EQ(idle.breakdowns, plan.breakdownsDue);
  EXPECT_EQ(idle.repairs, 0);
}

TEST_F(StageHarnessTest, TheSameSeedPlaysTheSameStage) {
  const StageCounts first = Play(1, true, nullptr, 11);
  const StageCounts second = Play(1, true, nullptr, 11);
  EXPECT_EQ(first, second);
  EXPECT_GT(first.treated, 0);
}

TEST_F(StageHarnessTest, AMidStageFrameIsSavedToLookAt) {
  StageHarness harness;
  StageHarnessOptions options;
  options.seed = 3;
  ASSERT_TRUE(harness.Start(options));
  const kaGame* game = harness.GetGame();
  while (!harness.IsOver() && game->GetElapsed() < game->GetStageTime() * 0.45f) harness.Step();
  harness.Draw();
  ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(kW * kH));
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "stage-hospital1-day1-midday.png"));
  // Patients are in, and the floor is drawn (not a black screen).
  EXPECT_GT(game->CountPatients(), 0);
  EXPECT_GT(LitPixels(), kW * kH / 2);
}

}  // namespace
