// Sprite-sheet animations: sheet geometry, the frame step over sequences,
// flags and frame times, hit tests on the current cell, copies.
#include <memory>
#include <vector>

#include "SceneObjectTestUtil.h"
#include "assets/kaTextureEntry.h"
#include "scene/kaObjectAnimation.h"

namespace sceneobjects {
namespace {

class AnimationTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    sheet_ = std::make_unique<kaTextureEntry>(L"Media\\Tests\\sheet8x4.dds");
    wide_ = std::make_unique<kaTextureEntry>(L"Media\\Tests\\sheet256x64.dds");
  }
  void TearDown() override {
    sheet_.reset();
    wide_.reset();
    SceneFixture::TearDown();
  }
  std::unique_ptr<kaTextureEntry> sheet_;
  std::unique_ptr<kaTextureEntry> wide_;
};

TEST_F(AnimationTest, SheetGeometryAndFrames) {
  kaObjectAnimation wide(wide_.get(), 0, 0, 10, 4, 4, 1);
  EXPECT_EQ(wide.GetFrameWidth(), 64.0f);
  EXPECT_EQ(wide.GetFrameHeight(), 64.0f);
  EXPECT_EQ(wide.GetFrameTime(), 0.1f);
  EXPECT_EQ(wide.GetFlags(), 5);
  EXPECT_FALSE(wide.IsPlaying());
  EXPECT_TRUE(wide.GetSequence().empty());

  kaObjectAnimation anim(sheet_.get(), 0, 0, 4, 8, 4, 2);
  struct Case {
    int frame;
    float x, y;
  };
  const Case cases[] = {{0, 0, 0}, {3, 6, 0}, {4, 0, 2}, {5, 2, 2}, {7, 6, 2}};
  for (const Case& c : cases) {
    anim.SetFrame(c.frame);
    float x, y, w, h;
    anim.GetSprite()->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, c.x) << c.frame;
    EXPECT_EQ(y, c.y) << c.frame;
    EXPECT_EQ(w, 2.0f);
    EXPECT_EQ(h, 2.0f);
    EXPECT_EQ(anim.GetCurrentFrame(), c.frame);
    float hx, hy;
    anim.GetSprite()->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 1.0f);
    EXPECT_EQ(hy, 1.0f);
  }

  // Frame 5 drawn: cell (1, 1), 2 x 2 pixels around the position.
  anim.SetPosition(100, 100);
  anim.SetScale(4);
  anim.SetFrame(5);
  Frame([&] { anim.Render(); });
  EXPECT_EQ(Pixel(97, 97), 0u);  // its transparent pixel
  EXPECT_EQ(Pixel(101, 97), CellColour(5) & 0xFFFFFFu);
  EXPECT_EQ(Pixel(101, 101), CellColour(5) & 0xFFFFFFu);
  EXPECT_EQ(LitPixels(), 48);

  // No grid or no frame rate: one cell, frames held.
  kaObjectAnimation flat(sheet_.get(), 0, 0, 0, 1, 0, 0);
  EXPECT_EQ(flat.GetColumns(), 1);
  EXPECT_EQ(flat.GetRows(), 1);
  EXPECT_EQ(flat.GetFrameWidth(), 8.0f);
  flat.SetFrame(3);
  flat.SetSequence({0, 1});
  flat.Play();
  flat.Update(10.0f);
  EXPECT_EQ(flat.GetCurrentFrame(), 0);
  EXPECT_TRUE(flat.HitTest(0, 0));
  flat.SetFrame(1);  // below the one-cell sheet
  EXPECT_FALSE(flat.HitTest(0, 0));
}

TEST_F(AnimationTest, SequencesStepByFlagsAndFrameTime) {
  struct Case {
    const char* name;
    int flags;
    std::vector<int> sequence;
    std::vector<float> steps;  // frame times of each update (fps 4)
    std::vector<int> shown;    // after Play, then after each update
    bool playingAtEnd;
  };
  const Case cases[] = {
      {"forward loop", 5, {3, 4, 5}, {1, 1, 1, 1}, {3, 4, 5, 3, 4}, true},
      {"forward once", 9, {3, 4, 5}, {1, 1, 1}, {3, 4, 5, 5}, false},
      {"backward once", 10, {3, 4, 5}, {1, 1, 1}, {5, 4, 3, 3}, false},
      {"backward loop", 4, {3, 4, 5}, {1, 1, 1}, {5, 4, 3, 5}, true},
      {"three frame times", 5, {0, 1, 2, 3, 4, 5, 6}, {3, 3, 3}, {0, 3, 6, 2}, true},
      {"once past the end", 9, {0, 1, 2, 3}, {10}, {0, 3}, false},
      {"backward once past the start", 10, {0, 1, 2, 3}, {2, 10}, {3, 1, 0}, false},
      {"part of a frame time", 5, {0, 1, 2}, {0.5f, 0.25f, 0.25f}, {0, 0, 0, 1}, true},
      {"repeated frames", 9, {0, 0, 1, 1, 2}, {1, 1, 1, 1}, {0, 0, 1, 1, 2}, true},
      {"huge step looping", 5, {0, 1, 2}, {4e9f}, {0, 2}, true},  // 4e9 + 1 passes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kaObjectAnimation anim(sheet_.get(), 0, 0, 4, 8, 4, 2);
    anim.SetFlags(c.flags);
    anim.SetSequence(c.sequence);
    anim.Play();
    EXPECT_TRUE(anim.IsPlaying());
    std::vector<int> shown = {anim.GetCurrentFrame()};
    for (float frames : c.steps) {
      anim.Update(frames * 0.25f);
      shown.push_back(anim.GetCurrentFrame());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(anim.IsPlaying(), c.playingAtEnd);
  }
}

TEST_F(AnimationTest, PlayWithoutSequenceDoesNothing) {
  kaObjectAnimation anim(sheet_.get(), 0, 0, 4, 8, 4, 2);
  anim.SetFrame(2);
  anim.Play();
  EXPECT_FALSE(anim.IsPlaying());
  anim.Update(1.0f);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(anim.GetCurrentFrame(), 2);

  // A default animation has nothing to draw or hit until it gets a sheet.
  kaObjectAnimation empty;
  EXPECT_EQ(empty.GetFlags(), 5);
  empty.SetSequence({0, 1});
  empty.Play();
  empty.Update(1.0f);
  Frame([&] { empty.Render(); });
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_FALSE(empty.HitTest(0, 0));
}

TEST_F(AnimationTest, HitTestUsesTheCurrentCell) {
  kaObjectAnimation anim(sheet_.get(), 100, 100, 4, 8, 4, 2);  // cell at 99..101
  struct Case {
    int frame;
    bool flipX;
    float x, y;
    bool hit;
  };
  const Case cases[] = {
      {5, false, 99.0f, 99.0f, false},  // cell 5's clear pixel
      {5, false, 100.0f, 99.0f, true},
      {4, false, 99.0f, 99.0f, true},   // same place, opaque cell
      {5, true, 100.5f, 99.0f, false},  // mirrored inside the cell
      {5, true, 99.0f, 99.0f, true},
      {5, false, 101.0f, 100.0f, false},  // left + w
      {8, false, 100.0f, 100.0f, false},  // beyond the sheet
      {100, false, 100.0f, 100.0f, false},
      {-1, false, 100.0f, 100.0f, false},
  };
  for (const Case& c : cases) {
    anim.SetFrame(c.frame);
    anim.GetSprite()->SetFlip(c.flipX, false);
    EXPECT_EQ(anim.HitTest(c.x, c.y), c.hit)
        << "frame " << c.frame << " flip " << c.flipX << " at " << c.x << "," << c.y;
  }
}

// A hidden animation's sheet is read for its size alone, however often it is
// given; shown, it answers its size, hit test, drawing and Lock as a sheet
// decoded at once would.
TEST_F(AnimationTest, AHiddenSheetIsDecodedOnlyWhenItIsNeeded) {
  const int before = hge_->Test_GetDecodedTextureCount();
  kaObjectAnimation prototype;
  prototype.SetVisible(false);
  for (int i = 0; i < 5; ++i) prototype.SetSheet(sheet_.get(), 8, 4, 2);
  EXPECT_EQ(prototype.GetFrameWidth(), 2.0f);
  EXPECT_EQ(prototype.GetFrameHeight(), 2.0f);
  EXPECT_EQ(sheet_->GetWidth(), 8);
  EXPECT_EQ(sheet_->GetHeight(), 4);
  EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before);

  kaObjectAnimation shown(prototype);
  shown.SetVisible(true);
  shown.SetPosition(100, 100);  // cell at 99..101
  shown.SetFrame(5);
  EXPECT_EQ(shown.GetFrameWidth(), 2.0f);
  EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before);
  EXPECT_FALSE(shown.HitTest(99.0f, 99.0f));  // cell 5's clear pixel
  EXPECT_TRUE(shown.HitTest(100.0f, 99.0f));
  EXPECT_TRUE(shown.HitTest(100.0f, 100.0f));

  const uint32_t* pixels = hge_->Texture_Lock(sheet_->GetTexture());
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(std::vector<uint32_t>(pixels, pixels + 32), Sheet8x4());
  hge_->Texture_Unlock(sheet_->GetTexture());

  shown.SetScale(4);
  Frame([&] { shown.Render(); });
  EXPECT_EQ(Pixel(97, 97), 0u);
  EXPECT_EQ(Pixel(101, 97), CellColour(5) & 0xFFFFFFu);
  EXPECT_EQ(LitPixels(), 48);
}

TEST_F(AnimationTest, CopiesAndSheetsKeepTheReferenceRules) {
  kaObjectAnimation anim(sheet_.get(), 10, 20, 4, 8, 4, 2);
  anim.SetFlags(9);
  anim.SetSequence({1, 2, 3});
  anim.Play();
  anim.Update(0.25f);
  EXPECT_EQ(sheet_->GetReferenceCount(), 1);
  {
    kaObjectAnimation copy(anim);
    EXPECT_EQ(sheet_->GetReferenceCount(), 2);
    EXPECT_EQ(copy.GetSequence(), anim.GetSequence());
    EXPECT_EQ(copy.GetSequenceIndex(), 1);
    EXPECT_EQ(copy.GetCurrentFrame(), 2);
    EXPECT_TRUE(copy.IsPlaying());
    EXPECT_EQ(copy.GetFlags(), 9);
    EXPECT_EQ(copy.GetColumns(), 4);
    copy.Update(0.25f);
    copy.Update(0.25f);
    EXPECT_EQ(copy.GetCurrentFrame(), 3);
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(anim.GetCurrentFrame(), 2);
  }
  EXPECT_EQ(sheet_->GetReferenceCount(), 1);

  // A hidden animation given a sheet learns its size and keeps no reference.
  kaObjectAnimation prototype;
  prototype.SetVisible(false);
  prototype.SetSheet(wide_.get(), 4, 4, 1);
  EXPECT_EQ(prototype.GetFrameWidth(), 64.0f);
  EXPECT_EQ(wide_->GetReferenceCount(), 0);
  EXPECT_EQ(wide_->GetTexture(), 0u);
  kaObjectAnimation instance(prototype);
  instance.SetVisible(true);
  EXPECT_EQ(wide_->GetReferenceCount(), 1);
  EXPECT_EQ(instance.GetFrameWidth(), 64.0f);
  EXPECT_NE(instance.GetSprite()->GetTexture(), 0u);

  // A new sheet on a visible animation moves its reference.
  anim.SetSheet(wide_.get(), 4, 4, 1);
  EXPECT_EQ(sheet_->GetReferenceCount(), 0);
  EXPECT_EQ(wide_->GetReferenceCount(), 2);
  anim.SetSheet(wide_.get(), 4, 2, 1);
  EXPECT_EQ(wide_->GetReferenceCount(), 2);
  EXPECT_EQ(anim.GetFrameWidth(), 128.0f);
}

}  // namespace
}  // namespace sceneobjects
