// The start-up logos on the fixed frame time: when each picture shows, how
// long it stays, and the black backdrop fading with the last one.
#include <gtest/gtest.h>

#include <cmath>

#include "../menus/MenuTestUtil.h"
#include "app/kaLogoSequence.h"
#include "hgeSprite.h"
#include "scene/kaObject.h"

namespace {

class LogoSequenceTest : public MenuScreenTest {};

TEST_F(LogoSequenceTest, FourPicturesEachInHeldAndOut) {
  kaLogoSequence logos;
  ASSERT_TRUE(logos.Build());
  ASSERT_EQ(logos.GetPictureCount(), 4u);
  EXPECT_EQ(logos.GetPhase(), kaLogoSequence::kBetween);
  EXPECT_EQ(logos.GetCurrentLogo(), nullptr);

  // The first picture is on screen from the first frame.
  ASSERT_TRUE(logos.Update(kDt));
  ASSERT_NE(logos.GetCurrentLogo(), nullptr);
  EXPECT_GT(logos.GetCurrentLogo()->GetAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(logos.GetCurrentLogo()->GetX(), kW / 2.0f);
  EXPECT_FLOAT_EQ(logos.GetCurrentLogo()->GetY(), kH / 2.0f);

  // Time spent in each phase, per picture.
  float in[4] = {}, held[4] = {}, out[4] = {};
  float t = kDt, lastFadeStart = -1, doneAt = -1;
  int lastFadeSignals = 0;
  while (logos.Update(kDt) && t < 20) {
    const size_t shown = logos.GetNextIndex() - 1;
    const int phase = logos.GetPhase();
    if (phase == kaLogoSequence::kFadingIn) in[shown] += kDt;
    if (phase == kaLogoSequence::kHolding) held[shown] += kDt;
    if (phase == kaLogoSequence::kFadingOut) out[shown] += kDt;
    const float logoAlpha = logos.GetCurrentLogo()->GetAlpha();
    const float backdrop = logos.GetBackdrop()->GetAlpha();
    if (logos.IsLastLogoFadingOut()) {
      if (lastFadeStart < 0) lastFadeStart = t;
      ++lastFadeSignals;
      EXPECT_FLOAT_EQ(backdrop, logoAlpha);  // in step with the last picture
    } else if (!logos.IsDone()) {
      EXPECT_FLOAT_EQ(backdrop, 1.0f);  // earlier ones fade over black
    }
    if (logos.IsDone() && doneAt < 0) doneAt = t;
    t += kDt;
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(in[i], 0.25f, 2 * kDt);
    EXPECT_NEAR(held[i], 2.5f, 2 * kDt);
    EXPECT_NEAR(out[i], 0.25f, 2 * kDt);
  }
  EXPECT_NEAR(t, 12.0f, 0.15f);
  EXPECT_GT(lastFadeSignals, 5);
  EXPECT_GT(doneAt, lastFadeStart);
  EXPECT_TRUE(logos.IsDone());
  EXPECT_FLOAT_EQ(logos.GetBackdrop()->GetAlpha(), 0.0f);
  EXPECT_FALSE(logos.Update(kDt));  // nothing left
}

// A long frame ends a hold at once; the fades still take a quarter second.
TEST_F(LogoSequenceTest, ALongFrameEndsTheHold) {
  kaLogoSequence logos;
  ASSERT_TRUE(logos.Build());
  while (logos.GetPhase() != kaLogoSequence::kHolding) ASSERT_TRUE(logos.Update(kDt));
  ASSERT_TRUE(logos.Update(5.0f));
  EXPECT_EQ(logos.GetPhase(), kaLogoSequence::kFadingOut);
  EXPECT_FLOAT_EQ(logos.GetCurrentLogo()->GetAlpha(), 1.0f);
  float t = 0;
  while (logos.GetPhase() == kaLogoSequence::kFadingOut) {
    ASSERT_TRUE(logos.Update(kDt));
    t += kDt;
  }
  EXPECT_NEAR(t, 0.25f, 2 * kDt);
  EXPECT_EQ(logos.GetNextIndex(), 1u);
}

// While the last picture fades, what lies under the sequence (the menu)
// shows through as much as the picture has faded.
TEST_F(LogoSequenceTest, TheMenuShowsThroughTheLastFade) {
  kaLogoSequence logos;
  ASSERT_TRUE(logos.Build());
  kaObject under(0.0f, 0.0f, float(kW), float(kH));
  under.GetSprite()->SetColor(0xFFFFFFFFu);
  while (!logos.IsLastLogoFadingOut()) ASSERT_TRUE(logos.Update(kDt));
  float previous = -1;
  while (logos.IsLastLogoFadingOut()) {
    Frame([&] {
      under.Render();
      logos.Render();
    });
    const float shown = 1.0f - logos.GetBackdrop()->GetAlpha();
    const int corner = int(Pixel(2, 2) & 0xFF);  // no logo there
    EXPECT_NEAR(corner, shown * 255, 3);
    EXPECT_GE(corner, previous);
    previous = float(corner);
    ASSERT_TRUE(logos.Update(kDt));
  }
  EXPECT_GT(previous, 180);
}

}  // namespace
