/*
 * Runs the linear, fading and bouncing movements on a plain kaMovable and checks the path, the
 * timing and the exact arrival. Each test attaches a movement to a target and calls Update with a
 * fixed step until IsDone, under a step limit in nearly every loop. Odd shares, speeds and
 * dampings have to end on the destination too, without the position turning infinite or NaN on the
 * way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hgeVector.h"
#include "scene/kaMovable.h"
#include "scene/kaMovementBounce.h"
#include "scene/kaMovementFade.h"
#include "scene/kaMovementLinear.h"

namespace {

// NaN makes ordinary comparisons false and could slip through a loop unnoticed, so the position is
// tested outright.
bool Finite(const kaMovable& m) { return std::isfinite(m.GetX()) && std::isfinite(m.GetY()); }

}  // namespace

TEST(kaMovementLinear, NeverOvershootsAndLandsExactly) {
  kaMovable target;
  kaMovementLinear move(100.0f, 50.0f, 60.0f);
  EXPECT_TRUE(move.IsDone());  // no target yet
  move.Attach(&target);
  EXPECT_FALSE(move.IsDone());
  int steps = 0;
  while (!move.IsDone() && steps < 1000) {
    // Kept from before the step, to show that every update makes progress, the last one included.
    const float x = target.GetX();
    move.Update(1.0f / 60.0f);
    ++steps;
    EXPECT_LE(target.GetX(), 100.0f);
    EXPECT_LE(target.GetY(), 50.0f);
    EXPECT_GT(target.GetX(), x);
    // Each step moves (about) speed x dt along the straight line.
    EXPECT_NEAR(target.GetY() * 2.0f, target.GetX(), 1e-3f);
  }
  // At 60 units per second and 60 steps per second each step covers one unit, so the count is
  // about the length of the line, 111.8.
  EXPECT_NEAR(steps, std::sqrt(100.0f * 100.0f + 50.0f * 50.0f), 1.5f);
  EXPECT_EQ(target.GetX(), 100.0f);
  EXPECT_EQ(target.GetY(), 50.0f);

  move.Update(0.0f);
  EXPECT_TRUE(move.IsDone());
}

namespace {

// Both vectors get an entry at the same moment, so equal indexes describe the same phase change.
struct Trace {
  std::vector<float> phaseStartX;  // x where each new phase was first seen
  std::vector<float> phaseStartTime;
  float time = 0.0f;
  int steps = 0;
  bool finite = true;
};

// The movement must be attached already, or it may count as done before the first step. The phase
// it starts in is not recorded, and two changes within one update show up as one entry.
Trace RunFade(kaMovementFade& move, kaMovable& target, float dt, int maxSteps = 200000) {
  Trace trace;
  int phase = move.GetPhase();
  while (!move.IsDone() && trace.steps < maxSteps) {
    move.Update(dt);
    trace.time += dt;
    ++trace.steps;
    trace.finite = trace.finite && Finite(target);
    if (move.GetPhase() != phase) {
      phase = move.GetPhase();
      trace.phaseStartX.push_back(target.GetX());
      trace.phaseStartTime.push_back(trace.time);
    }
  }
  return trace;
}

}  // namespace

TEST(kaMovementFade, AcceleratesCruisesAndDeceleratesOverTheirShares) {
  kaMovable target;
  // The last two numbers are percentages of the way: over 100 units, 25 and 25 leave the middle 50
  // for cruising.
  kaMovementFade move(100.0f, 0.0f, 100.0f, 25.0f, 25.0f);
  move.Attach(&target);
  const Trace trace = RunFade(move, target, 0.001f);
  ASSERT_EQ(trace.phaseStartX.size(), 3u);  // cruise, decelerate, done
  EXPECT_NEAR(trace.phaseStartX[0], 25.0f, 0.5f);
  EXPECT_NEAR(trace.phaseStartX[1], 75.0f, 0.5f);
  // Accelerating 25 units up to 100/s takes 0.5 s; cruising 50 units 0.5 s;
  // decelerating 0.5 s.
  EXPECT_NEAR(trace.phaseStartTime[0], 0.5f, 0.01f);
  // Measured from the start of the cruise, so that a small error in the first phase is not counted
  // again.
  EXPECT_NEAR(trace.phaseStartTime[1] - trace.phaseStartTime[0], 0.5f, 0.01f);
  // Arrives on the passed test a little before the speed reaches 0: each
  // accelerating step runs at its end speed, so the phases run slightly ahead.
  EXPECT_NEAR(trace.phaseStartTime[2], 1.5f, 0.05f);
  EXPECT_EQ(move.GetPhase(), kaMovementFade::kDone);
  EXPECT_EQ(target.GetX(), 100.0f);
  EXPECT_EQ(target.GetY(), 0.0f);
}

TEST(kaMovementFade, EmptySharesNoSpeedAndNoTimeStayFiniteAndFinish) {
  struct Case {
    const char* name;
    float maxSpeed, acceleratePercent, deceleratePercent;
    int maxSteps;  // at 60 frames per second
  };
  // 100 x 100 units diagonally, about 141 units.
  const Case cases[] = {
      {"no shares", 100.0f, 0.0f, 0.0f, 100},
      {"no accelerate share", 400.0f, 0.0f, 30.0f, 60},
      {"no decelerate share", 100.0f, 30.0f, 0.0f, 120},
      {"overlapping shares", 100.0f, 70.0f, 70.0f, 300},
      {"no speed", 0.0f, 25.0f, 25.0f, 1},
      {"negative speed", -5.0f, 25.0f, 25.0f, 1},
  };
  for (const Case& c : cases) {
    kaMovable target;
    target.SetPosition(-50.0f, 20.0f);
    kaMovementFade move(50.0f, 120.0f, c.maxSpeed, c.acceleratePercent, c.deceleratePercent);
    move.Attach(&target);
    // Frames without time (a first frame, a zero update) change nothing.
    move.Update(0.0f);
    move.Update(0.0f);
    EXPECT_EQ(target.GetX(), -50.0f) << c.name;
    EXPECT_EQ(target.GetY(), 20.0f) << c.name;
    EXPECT_EQ(move.GetPhase(), kaMovementFade::kAccelerate) << c.name;
    const Trace trace = RunFade(move, target, 1.0f / 60.0f, 10000);
    EXPECT_TRUE(trace.finite) << c.name;
    EXPECT_LE(trace.steps, c.maxSteps) << c.name;
    EXPECT_TRUE(move.IsDone()) << c.name;
    EXPECT_EQ(target.GetX(), 50.0f) << c.name;
    EXPECT_EQ(target.GetY(), 120.0f) << c.name;
  }
}

TEST(kaMovementFade, WithoutSharesItRunsAtFullSpeedFromTheFirstStepToTheDestination) {
  kaMovable target;
  // At 1 unit per step, 10.5 units take ten full steps and a half one. That is the lower bound of
  // 11 below, with two more allowed for settling.
  kaMovementFade move(10.5f, 0.0f, 100.0f, 0.0f, 0.0f);
  move.Attach(&target);
  move.Update(0.0f);
  std::vector<float> moves;
  while (!move.IsDone() && moves.size() < 100) {
    const float x = target.GetX();
    move.Update(0.01f);
    moves.push_back(target.GetX() - x);
  }
  ASSERT_GE(moves.size(), 11u);
  EXPECT_LE(moves.size(), 13u);
  // Every step but the one that settles on the destination at full speed.
  for (size_t i = 0; i + 1 < moves.size(); ++i) EXPECT_NEAR(moves[i], 1.0f, 0.01f) << i;
  EXPECT_EQ(move.GetPhase(), kaMovementFade::kDone);
  EXPECT_EQ(target.GetX(), 10.5f);
}

TEST(kaMovementBounce, ReversesWithHalfTheSpeedAndRestsOnceSlow) {
  kaMovable target;
  const float acceleration = 10.0f;
  const float dt = 0.001f;  // fine steps: the rebounds fall below 0.05 in flight
  kaMovementBounce bounce(100.0f, 0.0f, 0.0f, acceleration, 0.5f);
  bounce.Attach(&target);
  std::vector<float> arrivalSpeeds, reboundSpeeds;
  int steps = 0;
  while (!bounce.IsDone() && steps < 200000) {
    // Read before Update, because a rebound replaces the velocity inside it. The speed on arrival
    // is then this one plus what the acceleration adds in one step.
    const hgeVector before = bounce.GetVelocity();
    bounce.Update(dt);
    ++steps;
    ASSERT_LE(target.GetX(), 100.0f);
    // Equality works as the sign of an arrival because the target is put exactly on the
    // destination and never beyond it. The velocity then points back, so its sign is turned to get
    // a speed.
    if (target.GetX() == 100.0f) {
      arrivalSpeeds.push_back(before.x + acceleration * dt);
      reboundSpeeds.push_back(-bounce.GetVelocity().x);
    }
  }
  EXPECT_TRUE(bounce.IsDone());
  EXPECT_EQ(target.GetX(), 100.0f);
  EXPECT_EQ(target.GetY(), 0.0f);
  ASSERT_GE(reboundSpeeds.size(), 5u);
  for (size_t i = 0; i < reboundSpeeds.size(); ++i) {
    EXPECT_NEAR(reboundSpeeds[i], 0.5f * arrivalSpeeds[i], 1e-4f * arrivalSpeeds[i]) << i;
    // Every rebound but the last has to be above 0.05 and the last at or below it, which pins the
    // speed at which the bounce comes to rest. Halving from 44.7 gets there in about ten rebounds.
    if (i + 1 < reboundSpeeds.size()) {
      EXPECT_GT(reboundSpeeds[i], 0.05f) << i;
    }
  }
  EXPECT_LE(reboundSpeeds.back(), 0.05f);
  // The first fall: 100 units from rest at 10 units/s^2 hits at about 44.7/s.
  EXPECT_NEAR(arrivalSpeeds.front(), std::sqrt(2.0f * acceleration * 100.0f), 0.1f);
}

TEST(kaMovementBounce, AZeroFrameRightAfterAReboundDoesNotReverseAgain) {
  kaMovable target;
  kaMovementBounce bounce(10.0f, 0.0f, 100.0f, 1000.0f, 0.5f);
  bounce.Attach(&target);
  while (target.GetX() != 10.0f) bounce.Update(0.01f);
  // The target now sits exactly on the destination and is moving away. An update without time
  // leaves it there, and this must not count as a second arrival, which would turn the velocity
  // round again.
  const hgeVector rebound = bounce.GetVelocity();
  ASSERT_LT(rebound.x, 0.0f);
  bounce.Update(0.0f);
  EXPECT_EQ(bounce.GetVelocity(), rebound);
  EXPECT_EQ(target.GetX(), 10.0f);
  EXPECT_FALSE(bounce.IsDone());
}

TEST(kaMovementBounce, BouncesThatCouldNeverSettleEndOnTheDestination) {
  struct Case {
    const char* name;
    float initialSpeed, acceleration, damping;
  };
  // The way from the origin to (60, -80) is 100 units. In the braking row the target would stop
  // after 50 x 50 / (2 x 100) = 12.5 units and turn back; in the row with neither acceleration nor
  // speed it would never leave. Both still have to end on the destination.
  const Case cases[] = {
      {"the button bounce at 60 fps", 0.0f, 1000.0f, 0.75f},
      {"no damping", 0.0f, 1000.0f, 0.0f},
      {"negative damping", 0.0f, 1000.0f, -0.5f},
      {"full damping", 0.0f, 1000.0f, 1.0f},
      {"damping above one", 0.0f, 1000.0f, 1.5f},
      {"damping above two", 0.0f, 1000.0f, 2.5f},
      {"no acceleration", 200.0f, 0.0f, 0.5f},
      {"no acceleration, no speed", 0.0f, 0.0f, 0.5f},
      {"braking short of the goal", 50.0f, -100.0f, 0.5f},
  };
  for (const Case& c : cases) {
    kaMovable target;
    target.SetPosition(0.0f, 0.0f);
    kaMovementBounce bounce(60.0f, -80.0f, c.initialSpeed, c.acceleration, c.damping);
    bounce.Attach(&target);
    int steps = 0;
    bool finite = true;
    while (!bounce.IsDone() && steps < 100000) {
      bounce.Update(1.0f / 60.0f);
      finite = finite && Finite(target);
      ++steps;
    }
    EXPECT_TRUE(finite) << c.name;
    EXPECT_TRUE(bounce.IsDone()) << c.name;
    // Far below the loop's own limit: 2000 frames are about 33 seconds. The larger limit only
    // keeps a bounce that never ends from hanging the run.
    EXPECT_LT(steps, 2000) << c.name;
    EXPECT_EQ(target.GetX(), 60.0f) << c.name;
    EXPECT_EQ(target.GetY(), -80.0f) << c.name;
  }
}

TEST(kaMovementBounce, ATargetAlreadyOnTheDestinationIsDoneAtOnce) {
  kaMovable target;
  target.SetPosition(5.0f, 5.0f);
  kaMovementBounce bounce(5.0f, 5.0f, 10.0f, 10.0f, 0.5f);
  // Done at first because there is no target yet, and after Attach because there is no way to go.
  // Unlike a fade with no distance, it needs no update for that.
  EXPECT_TRUE(bounce.IsDone());
  bounce.Attach(&target);
  EXPECT_TRUE(bounce.IsDone());
  bounce.Update(0.1f);
  EXPECT_EQ(target.GetX(), 5.0f);
}
