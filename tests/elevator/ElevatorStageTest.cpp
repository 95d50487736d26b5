// Whole stages of the pack's taller hospitals played through the stage
// harness by the scripted player, who takes patients up and down by the
// elevator, clicks the floor buttons beside its doors and the head-up
// display's floor arrows to go to the floor that waits: patients are treated, and every patient
// made is still accounted for at the end.
#include <gtest/gtest.h>

#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "session/kaGame.h"

namespace {

struct StageCase {
  const char* name;
  int hospital;  // 0-based
  int floors;
};
const StageCase kStageCases[] = {
    {"two floors", 2, 2},
    {"three floors", 4, 3},
};

class ElevatorStageTest : public HeadlessWindow {};

TEST_F(ElevatorStageTest, TheScriptedPlayerRidesTheElevatorAndTheBooksBalance) {
  for (const StageCase& c : kStageCases) {
    SCOPED_TRACE(c.name);
    StageHarness harness;
    StageHarnessOptions options;
    options.hospital = c.hospital;
    options.seed = 5;
    ASSERT_TRUE(harness.Start(options));
    ASSERT_EQ(harness.GetGame()->GetFloorCount(), c.floors);
    const StageCounts counts = harness.Run();
    const ScriptedPlayer& player = harness.GetPlayer();
    // Every patient made is treated, has left or is still inside (riders
    // included); the ambulance brings more than were made.
    EXPECT_GE(counts.treated + counts.left + counts.inside, counts.spawned);
    EXPECT_GT(player.GetRides(), 0);
    EXPECT_GT(player.GetFloorChanges(), 0);
    // Up and down by the head-up display's floor arrows.
    EXPECT_GT(counts.hudClicks[3], 0);
    EXPECT_GT(counts.hudClicks[4], 0);
    EXPECT_EQ(player.GetFloorButtons() > 0, c.floors > 2);
    EXPECT_GT(counts.treated, 0);
  }
}

}  // namespace
