/*
 * Drives the effects that change alpha, rotation and scale over time on a TestTarget. A test sets
 * the target's start value, attaches an effect and calls Update until IsDone, then compares the
 * end value exactly, not within a tolerance. The expected number of steps follows from distance,
 * speed and step length. Start values are set before Attach, because the fade has its start alpha
 * from the target by then.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectTargets.h"
#include "data/kaGlobals.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaRotateLinear.h"
#include "scene/kaScaleBump.h"
#include "scene/kaScaleLinear.h"

namespace {

// Steps an effect until done (at most maxSteps); the number of steps taken.
template <typename Effect>
int RunUntilDone(Effect& effect, float dt, int maxSteps = 100000) {
  // The limit keeps an effect that never finishes from hanging the run; the count returned then
  // fails the caller's check. An effect that is already done gives 0.
  int steps = 0;
  while (!effect.IsDone() && steps < maxSteps) {
    effect.Update(dt);
    ++steps;
  }
  return steps;
}

}  // namespace

TEST(kaFadeLinear, ReachesTheEndExactlyAfterDistanceOverSpeed) {
  struct Case {
    float start, end, speed, dt;
    int steps;  // updates until done
  };
  // Steps are distance / speed / dt, rounded up: 0.375 at speed 1 takes 0.375 s, one step of 0.25
  // and a shorter one. These fractions are exact in binary, so rounding cannot add a step. A fade
  // with no distance still needs one Update to be done.
  const Case cases[] = {
      {1.0f, 0.0f, 2.0f, 0.125f, 4},    // 0.5 s
      {0.0f, 1.0f, 2.0f, 0.125f, 4},    // rising
      {0.25f, 0.625f, 1.0f, 0.25f, 2},  // last step shorter than a full one
      {0.5f, 0.5f, 2.0f, 0.125f, 1},    // already at the end
      {0.5f, 0.5f, 2.0f, 0.0f, 1},      // already at the end, no time passing
      {1.0f, 0.0f, 100.0f, 0.125f, 1},  // one step covers it all
  };
  for (const Case& c : cases) {
    TestTarget target;
    target.SetAlpha(c.start);
    kaFadeLinear fade(c.end, c.speed);
    fade.Attach(&target);
    EXPECT_EQ(fade.GetStartAlpha(), c.start);
    EXPECT_EQ(fade.GetEndAlpha(), c.end);
    float previous = c.start;
    int steps = 0;
    while (!fade.IsDone() && steps < 1000) {
      fade.Update(c.dt);
      ++steps;
      // Never past the end, always moving towards it.
      EXPECT_LE(std::fabs(c.end - target.GetAlpha()), std::fabs(c.end - previous));
      previous = target.GetAlpha();
    }
    EXPECT_EQ(steps, c.steps) << c.start << " -> " << c.end;
    EXPECT_EQ(target.GetAlpha(), c.end);
  }
}

TEST(kaFadeLinear, At60FramesLandsExactlyOnZeroAfterHalfASecond) {
  TestTarget target;
  kaFadeLinear fade(0.0f, 2.0f);
  fade.Attach(&target);
  const int steps = RunUntilDone(fade, 1.0f / 60.0f);
  // 1/60 has no exact float, so the count may be off by one, while the final alpha still has to be
  // exactly 0.
  EXPECT_NEAR(steps, 30, 1);
  EXPECT_EQ(target.GetAlpha(), 0.0f);
}

TEST(kaFadeLinear, WithoutTargetOrWithoutTimeNothingHappens) {
  kaFadeLinear loose(0.0f, 2.0f);
  EXPECT_TRUE(loose.IsDone());
  loose.Update(0.1f);

  TestTarget target;
  kaFadeLinear fade(0.0f, 2.0f);
  fade.Attach(&target);
  fade.Update(0.0f);
  // A new target has alpha 1, so there is distance left and an update without time must not end
  // the fade.
  EXPECT_EQ(target.GetAlpha(), 1.0f);
  EXPECT_FALSE(fade.IsDone());
}

TEST(kaRotateLinear, TurnsEitherWayFromTheTargetsAngleAndLandsOnTheEnd) {
  struct Case {
    float start, end, speed;
    int steps;
  };
  // Speed is positive in both directions; the sign comes from start and end. From 1 to -1 is 2
  // radians, at 4 per second 0.5 s or four steps.
  const Case cases[] = {{0.0f, 2.0f, 4.0f, 4}, {1.0f, -1.0f, 4.0f, 4}, {0.5f, 0.5f, 1.0f, 1}};
  for (const Case& c : cases) {
    TestTarget target;
    target.SetRotation(c.start);
    kaRotateLinear rotate(c.end, c.speed);
    rotate.Attach(&target);
    EXPECT_EQ(RunUntilDone(rotate, 0.125f), c.steps) << c.start << " -> " << c.end;
    EXPECT_EQ(target.GetRotation(), c.end);
  }
  // The angle is read from the target each step, so outside turns count.
  TestTarget target;
  kaRotateLinear rotate(1.0f, 1.0f);
  rotate.Attach(&target);
  // Only 0.1 is left after this turn, less than the 0.125 of one step, so a single update
  // finishes. Counted from the angle at Attach it would reach just 0.125.
  target.SetRotation(0.9f);
  rotate.Update(0.125f);
  EXPECT_TRUE(rotate.IsDone());
  EXPECT_EQ(target.GetRotation(), 1.0f);
}

TEST(kaScaleLinear, MovesBothAxesAlongTheLineAndEndsExactly) {
  TestTarget target;
  target.SetScaleXY(1.0f, 1.0f);
  kaScaleLinear scale(4.0f, 5.0f, 10.0f);  // a 3-4-5 line: 0.5 s
  scale.Attach(&target);
  // Half of the 0.5 s: x goes from 1 to 1 + 1.5 = 2.5 and y from 1 to 1 + 2 = 3.
  scale.Update(0.25f);
  EXPECT_NEAR(target.GetScaleX(), 2.5f, 0.01f);
  EXPECT_NEAR(target.GetScaleY(), 3.0f, 0.01f);
  EXPECT_FALSE(scale.IsDone());
  const int steps = RunUntilDone(scale, 0.25f);
  EXPECT_LE(steps, 2);
  EXPECT_EQ(target.GetScaleX(), 4.0f);
  EXPECT_EQ(target.GetScaleY(), 5.0f);

  TestTarget same;
  // A line of no length has no direction to divide out, and it has to finish even in an update
  // without time.
  kaScaleLinear none(1.0f, 1.0f, 10.0f);
  none.Attach(&same);
  none.Update(0.0f);
  EXPECT_TRUE(none.IsDone());
}

TEST(kaScaleBump, PopsInOvershootsAndSettlesAtOne) {
  const float maxTime = GetGlobalFloat(L"kaScaleBump", L"MaxTime");
  // The bump ends 0.075 s before MaxTime, so this makes sure it is still running at 0.125 s, where
  // the checks below look at it.
  ASSERT_GT(maxTime, 0.2f);

  TestTarget target;
  target.SetScale(0.01f);
  kaScaleBump bump;
  bump.Attach(&target);
  // The t in these notes is 0.75 + 10 x seconds: 0.917 after 1/60 s and 2 after 0.125 s. The 0.75
  // it starts with is worth 0.075 s, which the expected end time below takes off MaxTime.
  bump.Update(1.0f / 60.0f);  // t = 0.917
  EXPECT_NEAR(target.GetScaleX(), 0.276f, 0.005f);
  EXPECT_EQ(target.GetScaleX(), target.GetScaleY());
  bump.Update(0.125f - 1.0f / 60.0f);  // t = 2
  EXPECT_NEAR(target.GetScaleX(), 1.104f, 0.005f);
  EXPECT_FALSE(bump.IsDone());

  // Starts with the time already spent in the two updates above. The end can only be seen at a
  // whole frame, hence the tolerance of one frame.
  float seconds = 0.125f;
  while (!bump.IsDone() && seconds < 10.0f) {
    bump.Update(1.0f / 60.0f);
    seconds += 1.0f / 60.0f;
  }
  EXPECT_NEAR(seconds, maxTime - 0.075f, 1.0f / 60.0f + 1e-4f);
  EXPECT_EQ(target.GetScaleX(), 1.0f);
  EXPECT_EQ(target.GetScaleY(), 1.0f);
}
