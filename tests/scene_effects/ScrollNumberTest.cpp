#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/kaSound.h"
#include "audio/kaSoundDummy.h"
#include "scene/kaScrollNumber.h"

namespace {

// Steps the number for the given seconds in steps of dt.
void RunFor(kaScrollNumber& number, float seconds, float dt) {
  for (float t = 0.0f; t < seconds; t += dt) number.Update(dt);
}

// The silent service: the number's own behaviour without sound.
class ScrollNumberSilent : public ::testing::Test {
 protected:
  void SetUp() override { InstallSoundForTest(std::make_unique<kaSoundDummy>()); }
  void TearDown() override { InstallSoundForTest(nullptr); }
};

}  // namespace

TEST_F(ScrollNumberSilent, TimedSpeedFollowsTargetAndDuration) {
  kaScrollNumber number(0.0f, 100.0f, true, 2.0f);
  EXPECT_FLOAT_EQ(number.GetSpeed(), 50.0f);
  number.SetTarget(300.0f);
  EXPECT_FLOAT_EQ(number.GetSpeed(), 150.0f);
  RunFor(number, 1.0f, 0.125f);
  EXPECT_FLOAT_EQ(number.GetCurrent(), 150.0f);
  RunFor(number, 1.0f, 0.125f);
  EXPECT_EQ(number.GetCurrent(), 300.0f);
  EXPECT_FALSE(number.IsRunning());

  number.SetDuration(4.0f);  // nothing left to run
  EXPECT_EQ(number.GetSpeed(), 0.0f);
  number.SetTarget(100.0f);
  EXPECT_FLOAT_EQ(number.GetSpeed(), 50.0f);
  // Without a duration the rest of the way takes a second.
  number.SetDuration(0.0f);
  EXPECT_FLOAT_EQ(number.GetSpeed(), 200.0f);
  number.SetDuration(-1.0f);
  EXPECT_FLOAT_EQ(number.GetSpeed(), 200.0f);
  RunFor(number, 1.0f, 0.125f);
  EXPECT_EQ(number.GetCurrent(), 100.0f);
}

TEST_F(ScrollNumberSilent, FixedSpeedClampsOnTheTargetBothWays) {
  kaScrollNumber number(0.0f, 0.0f, false, 0.0f, 40.0f);
  number.SetTarget(10.0f);
  EXPECT_EQ(number.GetSpeed(), 40.0f);
  number.Update(0.125f);
  EXPECT_EQ(number.GetCurrent(), 5.0f);
  number.Update(1.0f);
  EXPECT_EQ(number.GetCurrent(), 10.0f);
  number.SetTarget(-3.0f);
  number.Update(0.25f);
  EXPECT_EQ(number.GetCurrent(), 0.0f);
  number.Update(1.0f);
  EXPECT_EQ(number.GetCurrent(), -3.0f);
  number.SetCurrent(7.0f);  // shown at once
  EXPECT_EQ(number.GetCurrent(), 7.0f);
  EXPECT_EQ(number.GetSpeed(), 40.0f);
}

namespace {

const wchar_t* kRising = L"Media\\Audio\\test_tone.ogg";
const wchar_t* kFalling = L"Media\\Audio\\test_stereo.ogg";

// The real service on the silent OpenAL backend, so what plays can be seen.
class ScrollNumberSound : public ::testing::Test {
 protected:
  void SetUp() override {
    // A service of its own; skipped without the decoder library or a device.
    InstallSoundForTest(std::make_unique<kaSound>());
    if (!GetSound()->Init()) GTEST_SKIP() << "no sound service";
    for (const wchar_t* file : {kRising, kFalling}) {
      unsigned int probe = GetSound()->Load(file);
      ASSERT_NE(probe, 0u) << "not in the pack";
      GetSound()->Release(probe);
    }
  }
  void TearDown() override { InstallSoundForTest(nullptr); }

  static std::wstring Playing(unsigned int source) {
    kaSoundStreamState state;
    if (!GetSound()->Test_GetStreamState(source, state) || state.stopped || !state.loop) {
      return L"";
    }
    return state.fileName;
  }
};

}  // namespace

TEST_F(ScrollNumberSound, OnlyARisingSoundIsSilentWhileFallingAndStopsAStepAfterArrival) {
  kaScrollNumber number(0.0f, 10.0f, false, 0.0f, 40.0f);
  number.SetRisingSound(kRising);
  number.Update(0.125f);
  const unsigned int rising = number.GetSoundSource();
  ASSERT_NE(rising, 0u);
  EXPECT_EQ(Playing(rising), kRising);
  number.Update(0.125f);
  EXPECT_EQ(number.GetSoundSource(), rising);  // kept, not restarted

  // Turning round mid-way: nothing plays while falling.
  number.SetCurrent(5.0f);
  number.SetTarget(0.0f);
  number.Update(0.0625f);
  EXPECT_EQ(number.GetSoundSource(), 0u);
  kaSoundStreamState state;
  EXPECT_FALSE(GetSound()->Test_GetStreamState(rising, state));
  number.Update(1.0f);
  EXPECT_EQ(number.GetCurrent(), 0.0f);
  EXPECT_EQ(number.GetSoundSource(), 0u);

  // Rising again: arrives, the sound plays through that step and goes the next.
  number.SetTarget(5.0f);
  number.Update(1.0f);
  EXPECT_EQ(number.GetCurrent(), 5.0f);
  EXPECT_EQ(Playing(number.GetSoundSource()), kRising);
  number.Update(0.125f);
  EXPECT_EQ(number.GetSoundSource(), 0u);
}

TEST_F(ScrollNumberSound, EachDirectionPlaysItsOwnSoundAndDestructionReleases) {
  unsigned int last = 0;
  {
    kaScrollNumber number(0.0f, 10.0f, false, 0.0f, 40.0f);
    number.SetRisingSound(kRising);
    number.SetFallingSound(kFalling);
    number.Update(0.125f);
    EXPECT_EQ(Playing(number.GetSoundSource()), kRising);
    number.SetTarget(-10.0f);
    number.Update(0.125f);
    EXPECT_EQ(Playing(number.GetSoundSource()), kFalling);
    last = number.GetSoundSource();
    ASSERT_NE(last, 0u);
  }
  kaSoundStreamState state;
  EXPECT_FALSE(GetSound()->Test_GetStreamState(last, state));
}
