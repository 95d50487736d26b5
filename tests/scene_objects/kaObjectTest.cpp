// Sprite objects: drawing (pivot, scale, display size, rotation, parts),
// alpha, texture references, pixel hit tests and the effect slots.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "SceneObjectTestUtil.h"
#include "assets/kaTextureEntry.h"
#include "scene/kaObject.h"

namespace sceneobjects {
namespace {

class ObjectTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    entry_ = std::make_unique<kaTextureEntry>(L"Media\\Tests\\sprite4x2.dds");
  }
  void TearDown() override {
    entry_.reset();
    SceneFixture::TearDown();
  }
  std::unique_ptr<kaTextureEntry> entry_;
};

uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFFu; }

TEST_F(ObjectTest, DrawsCentredScaledAndTurnedAboutThePivot) {
  kaObject object(entry_.get(), 100, 100);
  EXPECT_EQ(object.GetFrameWidth(), 4.0f);
  EXPECT_EQ(object.GetFrameHeight(), 2.0f);
  EXPECT_EQ(object.GetDisplayWidth(), 4.0f);
  float hx, hy;
  object.GetSprite()->GetHotSpot(&hx, &hy);
  EXPECT_EQ(hx, 2.0f);
  EXPECT_EQ(hy, 1.0f);

  object.SetScale(8);
  Frame([&] { object.RenderAt(0, 0); });
  EXPECT_EQ(Pixel(84, 92), Rgb(kRed));  // top-left corner at (84, 92)
  EXPECT_EQ(Pixel(83, 92), 0u);
  EXPECT_EQ(Pixel(84, 91), 0u);
  EXPECT_EQ(Pixel(100, 100), Rgb(kMagenta));

  // The offset shifts it; the display size scales it before the scale.
  object.SetDisplaySize(2, 1);
  Frame([&] { object.RenderAt(10, 20); });
  EXPECT_EQ(Pixel(102, 116), Rgb(kRed));  // 16 x 8 pixels around (110, 120)
  EXPECT_EQ(Pixel(101, 116), 0u);
  EXPECT_TRUE(Near(Pixel(117, 123), OverBlack(kHalfRed)));
  EXPECT_EQ(Pixel(118, 120), 0u);
  object.SetDisplaySize(4, 2);

  // Half a turn about the pivot: the picture is upside down around (100, 100).
  object.SetRotation(3.14159265f);
  EXPECT_EQ(object.GetRotationCentreX(), 0.5f);
  Frame([&] { object.RenderAt(0, 0); });
  EXPECT_EQ(Pixel(112, 104), Rgb(kRed));
  EXPECT_EQ(Pixel(96, 96), Rgb(kMagenta));
  EXPECT_TRUE(Near(Pixel(88, 96), OverBlack(kHalfRed)));
  EXPECT_EQ(Pixel(88, 104), 0u);
  // The hot spot is back on the pivot after a turned draw.
  object.GetSprite()->GetHotSpot(&hx, &hy);
  EXPECT_EQ(hx, 2.0f);

  // A pivot at the top-left corner with the centre kept in the middle: the
  // corner stays on the position while the picture turns about its middle.
  kaObject corner(entry_.get(), 200, 200);
  corner.SetScale(8);
  corner.SetPivot(0, 0);
  corner.SetRotation(3.14159265f);
  corner.SetRotationCentre(0.5f, 0.5f);
  Frame([&] { corner.RenderAt(0, 0); });
  EXPECT_EQ(Pixel(228, 212), Rgb(kRed));
  EXPECT_EQ(Pixel(212, 204), Rgb(kMagenta));
  EXPECT_EQ(Pixel(199, 205), 0u);
}

TEST_F(ObjectTest, AlphaIsClampedIntoTheColourByte) {
  kaObject object(entry_.get(), 0, 0);
  object.GetSprite()->SetColor(0xFF123456u);
  struct Case {
    float alpha;
    uint32_t byte;
  };
  const Case cases[] = {{1.0f, 0xFF}, {0.5f, 0x7F}, {0.0f, 0},
                        {2.0f, 0xFF}, {-1.0f, 0},   {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    object.SetAlpha(c.alpha);
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_EQ(object.GetSprite()->GetColor(corner), (c.byte << 24) | 0x123456u) << c.alpha;
    }
  }
  object.SetAlpha(2.0f);
  EXPECT_EQ(object.GetAlpha(), 2.0f);  // stored as given

  // The dimming overlay: black at 0.7 over the screen from (0, 0).
  kaObject dim(0, 0, float(kW), float(kH));
  dim.GetSprite()->SetColor(0);
  dim.SetAlpha(0.7f);
  EXPECT_EQ(dim.GetSprite()->GetColor(), 0xB2000000u);
  dim.GetSprite()->SetColor(0xFFFFFFFFu);
  dim.SetAlpha(0.5f);
  Frame([&] { dim.Render(); });
  EXPECT_TRUE(Near(Pixel(0, 0), 0x7F7F7F));
  EXPECT_TRUE(Near(Pixel(799, 599), 0x7F7F7F));
}

TEST_F(ObjectTest, RenderPartTakesTheLeftOrTheRightOfTheFrame) {
  kaObject object(entry_.get(), 100, 100);
  object.SetScale(8);
  // 16 screen units = 2 texels from the left, drawn where the frame starts.
  Frame([&] { object.RenderPart(0, 0, 16, 16); });
  EXPECT_EQ(Pixel(88, 96), Rgb(kRed));
  EXPECT_EQ(Pixel(96, 96), Rgb(kGreen));
  EXPECT_EQ(Pixel(104, 96), 0u);
  // From the right: the blue texel and the clear one, hot spot unmoved.
  Frame([&] { object.RenderPart(0, 0, -16, 16); });
  EXPECT_EQ(Pixel(88, 96), Rgb(kBlue));
  EXPECT_EQ(Pixel(96, 96), 0u);
  // From the bottom, one row.
  Frame([&] { object.RenderPart(0, 0, 32, -8); });
  EXPECT_EQ(Pixel(88, 96), Rgb(kYellow));
  EXPECT_EQ(Pixel(88, 100), 0u);
  float x, y, w, h;
  object.GetSprite()->GetTextureRect(&x, &y, &w, &h);
  EXPECT_EQ(x + y, 0.0f);
  EXPECT_EQ(w, 4.0f);
  EXPECT_EQ(h, 2.0f);
  // Nothing when the part is empty or the object hidden.
  Frame([&] { object.RenderPart(0, 0, 0, 16); });
  EXPECT_EQ(LitPixels(), 0);
  object.SetVisible(false);
  Frame([&] { object.RenderPart(0, 0, 16, 16); });
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(ObjectTest, NothingIsDrawnWithoutAFrame) {
  kaObject empty;
  kaObject missing(nullptr, 10, 10);
  kaTextureEntry absent(L"Media\\Tests\\absent.dds");
  kaObject onAbsent(&absent, 10, 10);
  kaObject zero(10, 10, 0, 20);
  kaObject hidden(entry_.get(), 10, 10);
  hidden.SetVisible(false);
  // Flattened to no height by its scale or its display size.
  kaObject flat(entry_.get(), 100, 100);
  flat.SetScale(8);
  flat.SetScaleY(0);
  kaObject thin(entry_.get(), 200, 200);
  thin.SetScale(8);
  thin.SetDisplaySize(4, 0);
  Frame([&] {
    for (kaObject* o : {&empty, &missing, &onAbsent, &zero, &hidden, &flat, &thin}) {
      o->RenderAt(0, 0);
      o->SetRotation(1.0f);
      o->RenderAt(0, 0);
    }
  });
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_FALSE(onAbsent.HitTest(10, 10));
}

TEST_F(ObjectTest, HitTestIsPixelExactOnTheFrame) {
  kaObject object(entry_.get(), 100, 100);  // left 98, top 99
  struct Case {
    float x, y;
    bool scale2, flipX, flipY, hit;
  };
  const Case cases[] = {
      {98.0f, 99.0f, false, false, false, true},     // left edge
      {97.99f, 99.0f, false, false, false, false},   // just left of it
      {102.0f, 100.0f, false, false, false, false},  // left + w
      {101.99f, 100.5f, false, false, false, true},  // half red, bottom right
      {101.5f, 99.5f, false, false, false, false},   // the clear pixel
      {100.0f, 101.0f, false, false, false, false},  // top + h
      {98.0f, 99.0f, false, true, false, false},     // mirrored onto the clear pixel
      {101.5f, 99.5f, false, true, false, true},     // mirrored onto red
      {101.5f, 100.5f, false, false, true, false},   // upside down: clear
      {103.9f, 98.0f, true, false, false, false},    // scale 2: left 96, clear at 102..104
      {96.0f, 98.0f, true, false, false, true},      // scale 2, left edge
      {104.0f, 98.0f, true, false, false, false},    // scale 2, left + w
  };
  for (const Case& c : cases) {
    object.SetScale(c.scale2 ? 2.0f : 1.0f);
    object.GetSprite()->SetFlip(c.flipX, c.flipY);
    EXPECT_EQ(object.HitTest(c.x, c.y), c.hit)
        << c.x << "," << c.y << " scale2 " << c.scale2 << " flip " << c.flipX << c.flipY;
  }
  object.GetSprite()->SetFlip(false, false);
  object.SetScale(1);
  // A point inside whose texture column rounds up to the frame width is
  // tested on the last column.
  const float sx = 0.001f * 64003.0f;
  object.SetScaleXY(sx, 1.0f);
  const float w = 4.0f * sx;
  const float left = 100.0f - 0.5f * w;
  const float edge = std::nextafter(left + w, 0.0f);
  ASSERT_GE(int((edge - left) / sx), 4);
  EXPECT_FALSE(object.HitTest(edge, 99.0f));  // the clear pixel
  EXPECT_TRUE(object.HitTest(edge, 100.0f));  // half red
  object.SetScale(0);
  EXPECT_FALSE(object.HitTest(100, 100));
  // Hidden: no texture bound, no hit.
  object.SetScale(1);
  object.SetVisible(false);
  EXPECT_FALSE(object.HitTest(98, 99));
}

TEST_F(ObjectTest, VisibleObjectsHoldOneTextureReferenceEach) {
  {
    auto first = std::make_unique<kaObject>(entry_.get(), 0, 0);
    kaObject second(entry_.get(), 0, 0);
    EXPECT_EQ(entry_->GetReferenceCount(), 2);
    const kaObject copy(second);
    EXPECT_EQ(entry_->GetReferenceCount(), 3);
    first.reset();
    EXPECT_EQ(entry_->GetReferenceCount(), 2);
    second.SetVisible(false);
    second.SetVisible(false);
    EXPECT_EQ(entry_->GetReferenceCount(), 1);
    EXPECT_EQ(second.GetSprite()->GetTexture(), 0u);
    const kaObject hiddenCopy(second);
    EXPECT_EQ(entry_->GetReferenceCount(), 1);
  }
  EXPECT_EQ(entry_->GetReferenceCount(), 0);
  EXPECT_EQ(entry_->GetTexture(), 0u);

  // Hiding the only object frees the texture; showing loads it again.
  kaObject only(entry_.get(), 100, 100);
  EXPECT_NE(entry_->GetTexture(), 0u);
  only.SetVisible(false);
  EXPECT_EQ(entry_->GetTexture(), 0u);
  only.SetVisible(true);
  EXPECT_NE(entry_->GetTexture(), 0u);
  EXPECT_EQ(only.GetSprite()->GetTexture(), entry_->GetTexture());
  EXPECT_TRUE(only.HitTest(98, 99));
  only.SetScale(8);
  Frame([&] { only.Render(); });
  EXPECT_EQ(Pixel(84, 92), Rgb(kRed));
}

TEST_F(ObjectTest, HiddenAtFirstTakesItsSizeWhenShown) {
  kaObject object(entry_.get(), 50, 60, false);
  EXPECT_FALSE(object.IsVisible());
  EXPECT_EQ(entry_->GetReferenceCount(), 0);
  EXPECT_EQ(object.GetFrameWidth(), 0.0f);
  EXPECT_FALSE(object.IsTextureBound());
  object.SetVisible(true);
  EXPECT_EQ(entry_->GetReferenceCount(), 1);
  EXPECT_TRUE(object.IsTextureBound());
  EXPECT_EQ(object.GetFrameWidth(), 4.0f);
  EXPECT_EQ(object.GetDisplayHeight(), 2.0f);
  Frame([&] { object.Render(); });
  EXPECT_EQ(Pixel(48, 59), Rgb(kRed));
  EXPECT_EQ(LitPixels(), 7);  // all but the clear pixel
}

TEST_F(ObjectTest, CopyKeepsLookButNotScaleEffectsOrLayer) {
  kaObject object(entry_.get(), 30, 40);
  object.SetAlpha(0.5f);
  object.SetScale(3);
  object.SetDisplaySize(8, 8);
  object.SetPivot(0.25f, 0.75f);
  object.SetRotation(0.5f);
  object.GetSprite()->SetFlip(true, false);
  const kaObject copy(object);
  EXPECT_EQ(copy.GetX(), 30.0f);
  EXPECT_EQ(copy.GetY(), 40.0f);
  EXPECT_EQ(copy.GetAlpha(), 0.5f);
  EXPECT_EQ(copy.GetScaleX(), 1.0f);
  EXPECT_EQ(copy.GetDisplayWidth(), 4.0f);
  EXPECT_EQ(copy.GetPivotX(), 0.25f);
  EXPECT_EQ(copy.GetRotation(), 0.5f);
  EXPECT_EQ(copy.GetRotationCentreX(), 0.0f);
  EXPECT_EQ(copy.GetLayer(), nullptr);
  EXPECT_EQ(copy.GetTextureEntry(), entry_.get());
  EXPECT_NE(copy.GetSprite(), object.GetSprite());
  bool fx = false, fy = true;
  copy.GetSprite()->GetFlip(&fx, &fy);
  EXPECT_TRUE(fx);
  EXPECT_FALSE(fy);
}

// Effects that record their steps and their target.
std::string gSteps;
int gDeleted = 0;

struct StepFade : kaFade {
  ~StepFade() override { ++gDeleted; }
  void Update(float) override {
    gSteps += 'f';
    mTarget->SetAlpha(0.25f);
    mDone = true;
  }
};
struct StepMovement : kaMovement {
  explicit StepMovement(float x) { mDest[0] = x; }
  ~StepMovement() override { ++gDeleted; }
  void Update(float) override {
    gSteps += 'm';
    mTarget->SetX(mDest[0]);
  }
};
struct StepScale : kaScale {
  ~StepScale() override { ++gDeleted; }
  void Update(float) override {
    gSteps += 's';
    mTarget->SetScale(2.0f);
  }
};
struct StepRotate : kaRotate {
  ~StepRotate() override { ++gDeleted; }
  void Update(float) override {
    gSteps += 'r';
    mTarget->SetRotation(1.0f);
    mDone = true;
  }
};

TEST_F(ObjectTest, EffectSlotsOwnAttachAndStepInOrder) {
  gSteps.clear();
  gDeleted = 0;
  {
    kaObject object(entry_.get(), 0, 0);
    EXPECT_TRUE(object.AreEffectsDone());
    object.SetScaleEffect(std::make_unique<StepScale>());
    object.SetFade(std::make_unique<StepFade>());
    object.SetMovement(std::make_unique<StepMovement>(5.0f));
    object.SetRotateEffect(std::make_unique<StepRotate>());
    EXPECT_EQ(object.GetFade()->GetTarget(), static_cast<kaRenderable*>(&object));
    EXPECT_EQ(object.GetMovement()->GetTarget(), static_cast<kaMovable*>(&object));
    EXPECT_FALSE(object.IsMovementDone());
    EXPECT_FALSE(object.IsFadeDone());
    EXPECT_FALSE(object.AreEffectsDone());

    object.Update(0.1f);
    EXPECT_EQ(gSteps, "rmfs");
    EXPECT_EQ(object.GetRotation(), 1.0f);
    EXPECT_EQ(object.GetX(), 5.0f);
    EXPECT_EQ(object.GetAlpha(), 0.25f);
    EXPECT_EQ(object.GetSprite()->GetColor() >> 24, 0x3Fu);
    EXPECT_EQ(object.GetScaleY(), 2.0f);
    EXPECT_TRUE(object.IsMovementDone());
    EXPECT_TRUE(object.IsFadeDone());
    EXPECT_FALSE(object.IsScaleDone());  // it never finishes
    EXPECT_FALSE(object.AreEffectsDone());

    object.SetMovement(std::make_unique<StepMovement>(9.0f));
    EXPECT_EQ(gDeleted, 1);
    object.SetScaleEffect(nullptr);
    EXPECT_EQ(gDeleted, 2);
    EXPECT_TRUE(object.IsScaleDone());
    EXPECT_FALSE(object.AreEffectsDone());
    object.Update(0.1f);
    EXPECT_TRUE(object.AreEffectsDone());
  }
  EXPECT_EQ(gDeleted, 5);
}

}  // namespace
}  // namespace sceneobjects
