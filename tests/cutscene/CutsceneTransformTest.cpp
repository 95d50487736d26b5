// The cutscene actions on plain objects: timed starts and their speeds, the
// effect left running by an earlier action, instant values, the subtitle and
// visibility actions, the sound handles, and the key-frame merge.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "audio/kaSound.h"
#include "cutscene/kaCutsceneFade.h"
#include "cutscene/kaCutsceneKeyFrames.h"
#include "cutscene/kaCutsceneRotation.h"
#include "cutscene/kaCutsceneScale.h"
#include "cutscene/kaCutsceneSound.h"
#include "cutscene/kaCutsceneTooltip.h"
#include "cutscene/kaCutsceneTranslation.h"
#include "cutscene/kaCutsceneVisible.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// An untextured object standing in for a cutscene image.
std::unique_ptr<kaObject> Image() { return std::make_unique<kaObject>(0.0f, 0.0f, 10.0f, 10.0f); }

TEST(CutsceneTransformTest, FadeRunsAtTheSpeedOfItsSpan) {
  auto image = Image();
  image->SetAlpha(0.2f);
  kaCutsceneFade fade(1.0f);
  fade.SetTarget(image.get());
  fade.Start(2.0f);
  image->Update(1.0f);
  EXPECT_NEAR(image->GetAlpha(), 0.6f, 1e-5f);  // 0.4 a second
  image->Update(1.0f);
  EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
  EXPECT_TRUE(image->IsFadeDone());
}

// An earlier fade, scale or movement still attached ends at once; the new
// speed was taken from the value before that jump. A turn is not ended.
TEST(CutsceneTransformTest, AnEffectLeftRunningEndsFirstButATurnDoesNot) {
  auto image = Image();
  image->SetAlpha(0.0f);
  kaCutsceneFade first(1.0f), second(0.0f);
  first.SetTarget(image.get());
  second.SetTarget(image.get());
  first.Start(1.0f);
  image->Update(0.5f);
  ASSERT_NEAR(image->GetAlpha(), 0.5f, 1e-5f);
  second.Start(1.0f);  // 0.5 a second, from 1.0 after the jump
  EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
  image->Update(1.0f);
  EXPECT_NEAR(image->GetAlpha(), 0.5f, 1e-5f);

  kaCutsceneTranslation go(100.0f, 0.0f), back(0.0f, 0.0f);
  go.SetTarget(image.get());
  back.SetTarget(image.get());
  go.Start(1.0f);
  image->Update(0.25f);
  ASSERT_NEAR(image->GetX(), 25.0f, 0.1f);  // the movement normalises approximately
  back.Start(1.0f);                         // 25 a second, from 100
  EXPECT_FLOAT_EQ(image->GetX(), 100.0f);
  image->Update(1.0f);
  EXPECT_NEAR(image->GetX(), 75.0f, 0.2f);

  kaCutsceneScale grow(3.0f, 3.0f), shrink(1.0f, 1.0f);
  grow.SetTarget(image.get());
  shrink.SetTarget(image.get());
  grow.Start(1.0f);
  image->Update(0.5f);
  ASSERT_NEAR(image->GetScaleX(), 2.0f, 1e-2f);
  shrink.Start(1.0f);
  EXPECT_FLOAT_EQ(image->GetScaleX(), 3.0f);
  EXPECT_FLOAT_EQ(image->GetScaleY(), 3.0f);

  kaCutsceneRotation turn(kPi), turnBack(0.0f);
  turn.SetTarget(image.get());
  turnBack.SetTarget(image.get());
  turn.Start(1.0f);
  image->Update(0.5f);
  ASSERT_NEAR(image->GetRotation(), kPi / 2, 1e-4f);
  turnBack.Start(1.0f);
  EXPECT_NEAR(image->GetRotation(), kPi / 2, 1e-4f);
  image->Update(0.5f);
  EXPECT_NEAR(image->GetRotation(), kPi / 4, 1e-4f);
}

// Spans up to a microsecond set the value at once and stop what runs, so
// the value stays (also a fade's, which would otherwise win next frame).
TEST(CutsceneTransformTest, InstantSpansApplyAndStopTheRunningEffect) {
  for (float duration : {0.0f, 1e-6f, -1.0f}) {
    SCOPED_TRACE(duration);
    auto image = Image();
    image->SetAlpha(0.0f);
    kaCutsceneFade up(1.0f), down(0.25f);
    up.SetTarget(image.get());
    down.SetTarget(image.get());
    up.Start(2.0f);
    image->Update(1.0f);
    down.Start(duration);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.25f);
    EXPECT_EQ(image->GetFade(), nullptr);
    image->Update(1.0f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.25f);

    kaCutsceneRotation turn(kPi / 2);
    kaCutsceneScale scale(2.0f, 0.5f);
    kaCutsceneTranslation move(7.0f, 8.0f);
    for (kaCutsceneTransform* t :
         {static_cast<kaCutsceneTransform*>(&turn), static_cast<kaCutsceneTransform*>(&scale),
          static_cast<kaCutsceneTransform*>(&move)}) {
      t->SetTarget(image.get());
      t->Start(duration);
    }
    EXPECT_FLOAT_EQ(image->GetRotation(), kPi / 2);
    EXPECT_FLOAT_EQ(image->GetScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(image->GetScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(image->GetX(), 7.0f);
    EXPECT_FLOAT_EQ(image->GetY(), 8.0f);
    EXPECT_TRUE(image->AreEffectsDone());
  }
}

// Values too far apart for a finite speed are set at once.
TEST(CutsceneTransformTest, NoTargetOrNoFiniteSpeed) {
  kaCutsceneFade fade(1.0f);
  kaCutsceneTranslation move(1.0f, 1.0f);
  fade.Start(1.0f);  // no target: nothing
  fade.Apply();
  move.Start(1.0f);
  move.Apply();

  auto image = Image();
  image->SetPosition(-FLT_MAX, FLT_MAX);
  kaCutsceneTranslation far(FLT_MAX, -FLT_MAX);
  far.SetTarget(image.get());
  far.Start(1.0f);
  EXPECT_EQ(image->GetX(), FLT_MAX);
  image->Update(1.0f);
  EXPECT_TRUE(std::isfinite(image->GetX()) && std::isfinite(image->GetY()));
}

TEST(CutsceneTransformTest, TooltipVisibleAndSound) {
  std::wstring caption = L"old";
  kaCutsceneTooltip set(std::wstring(L"07"), &caption), clear(std::nullopt, &caption);
  set.Start(0.0f);
  EXPECT_EQ(caption, L"07");
  clear.Start(0.0f);
  EXPECT_EQ(caption, L"");

  auto image = Image();
  kaCutsceneVisible hide(false), show(true);
  hide.SetTarget(image.get());
  show.SetTarget(image.get());
  hide.Start(0.0f);
  EXPECT_FALSE(image->IsVisible());
  show.Start(3.0f);
  EXPECT_TRUE(image->IsVisible());

  ASSERT_NE(GetEngine(), nullptr);
  kaSound* sound = GetSound();
  ASSERT_TRUE(sound->Init());
  std::vector<unsigned int> handles;
  kaCutsceneSound kept(L"Media\\Audio\\cutsceneLetter.ogg", &handles);
  kept.Start(0.0f);
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_TRUE(sound->IsPlaying(handles[0]));
  kaCutsceneSound missing(L"Media\\Audio\\noSuchSound.ogg", &handles);
  missing.Start(0.0f);
  EXPECT_EQ(handles.size(), 1u);
  // Without a list the sound is not left behind.
  kaCutsceneSound loose(L"Media\\Audio\\cutsceneLetter.ogg", nullptr);
  loose.Start(0.0f);
  sound->Release(handles[0]);
  sound->StopAll(true);
}

struct MergeCase {
  const char* name;
  float cx, cy;
  std::vector<kaCutsceneKeyFrame> xs, ys;
  std::vector<kaCutsceneSegment> segments;
};

TEST(CutsceneKeyFramesTest, MergeTable) {
  const MergeCase cases[] = {
      {"x keyed at 0, 2, 4 s and y at 3 s",
       0,
       0,
       {{0, 0}, {2, 100}, {4, 200}},
       {{3, 30}},
       {{0, 0, 0, 0}, {0, 2, 100, 20}, {2, 1, 150, 30}, {3, 1, 200, 30}}},
      {"equal times",
       0,
       0,
       {{1, 10}, {2, 30}},
       {{1, 20}, {2, 40}},
       {{0, 1, 10, 20}, {1, 1, 30, 40}}},
      {"no x keys", 7, 0, {}, {{1, 5}, {2, 6}}, {{0, 1, 7, 5}, {1, 1, 7, 6}}},
      {"no y keys", 0, 9, {{0.5f, 4}}, {}, {{0, 0.5f, 4, 9}}},
      {"no keys", 1, 2, {}, {}, {}},
      {"unsorted", 0, 0, {{2, 20}, {1, 10}}, {}, {{0, 1, 10, 0}, {1, 1, 20, 0}}},
      {"unsorted, equal times in file order",
       0,
       0,
       {{1, 5}, {0, 1}, {1, 7}},
       {},
       {{0, 0, 1, 0}, {0, 1, 5, 0}, {1, 0, 7, 0}}},
      {"a key at the same time as the last",
       0,
       0,
       {{1, 1}, {1, 2}},
       {{1, 3}},
       {{0, 1, 1, 3}, {1, 0, 2, 3}}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto merged = MergeCutsceneKeyFrames(c.cx, c.cy, c.xs, c.ys);
    ASSERT_EQ(merged.size(), c.segments.size());
    for (size_t i = 0; i < merged.size(); ++i) {
      EXPECT_FLOAT_EQ(merged[i].start, c.segments[i].start) << i;
      EXPECT_FLOAT_EQ(merged[i].duration, c.segments[i].duration) << i;
      EXPECT_FLOAT_EQ(merged[i].x, c.segments[i].x) << i;
      EXPECT_FLOAT_EQ(merged[i].y, c.segments[i].y) << i;
    }
  }
}

// Whatever the lists, the segments follow one another without gaps or
// negative spans, and every value is finite.
TEST(CutsceneKeyFramesTest, MergeStaysOrderedAndFinite) {
  const std::vector<kaCutsceneKeyFrame> xs = {{3, FLT_MAX}, {0.5f, -FLT_MAX}, {3, 0}, {9, 1}};
  const std::vector<kaCutsceneKeyFrame> ys = {{2, -FLT_MAX}, {2, FLT_MAX}, {0, 5}, {8, -1}};
  const auto merged = MergeCutsceneKeyFrames(FLT_MAX, -FLT_MAX, xs, ys);
  float end = 0.0f;
  for (const kaCutsceneSegment& s : merged) {
    EXPECT_EQ(s.start, end);
    EXPECT_GE(s.duration, 0.0f);
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    end = s.start + s.duration;
  }
  EXPECT_FLOAT_EQ(end, 9.0f);
}

}  // namespace
