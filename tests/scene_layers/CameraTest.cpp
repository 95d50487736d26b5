// Camera position, zoom, movements, the engine transform and the mouse mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SceneTestUtil.h"
#include "scene/kaCamera.h"
#include "scene/kaMovementFade.h"

namespace {

// Straight to the destination at a fixed speed, landing on it exactly.
// Remembers the destination x it saw when attached.
class StepMovement : public kaMovement {
 public:
  StepMovement(float destX, float destY, float speed, float* seenDestX = nullptr)
      : mSpeed(speed), mSeenDestX(seenDestX) {
    mDest[0] = destX;
    mDest[1] = destY;
  }
  void Attach(kaMovable* target) override {
    kaMovement::Attach(target);
    if (mSeenDestX) *mSeenDestX = mDest[0];
  }
  void Update(float dt) override {
    if (IsDone()) return;
    const float dx = mDest[0] - mTarget->GetX(), dy = mDest[1] - mTarget->GetY();
    const float length = std::sqrt(dx * dx + dy * dy);
    const float step = mSpeed * dt;
    if (step >= length) {
      mTarget->SetPosition(mDest[0], mDest[1]);
    } else {
      mTarget->SetPosition(mTarget->GetX() + dx / length * step,
                           mTarget->GetY() + dy / length * step);
    }
  }

 private:
  float mSpeed;
  float* mSeenDestX;
};

// Puts the target at a fixed point on its first step, whatever the destination.
class JumpMovement : public kaMovement {
 public:
  JumpMovement(float x, float y) : mX(x), mY(y) {}
  void Update(float) override {
    if (mTarget) mTarget->SetPosition(mX, mY);
  }

 private:
  float mX, mY;
};

TEST(Camera, StartsWhereBuiltWithZoomOneAndNoMovement) {
  kaCamera camera(12, -34);
  EXPECT_EQ(camera.GetX(), 12.0f);
  EXPECT_EQ(camera.GetY(), -34.0f);
  EXPECT_EQ(camera.GetStartX(), 12.0f);
  EXPECT_EQ(camera.GetStartY(), -34.0f);
  EXPECT_EQ(camera.GetZoom(), 1.0f);
  EXPECT_EQ(camera.GetMovement(), nullptr);
  EXPECT_EQ(camera.GetZoomMovement(), nullptr);
  EXPECT_FALSE(camera.IsMoving());
  camera.Update(1.0f);  // nothing to step
  EXPECT_EQ(camera.GetX(), 12.0f);
}

TEST(Camera, SetZoomClamps) {
  struct Case {
    float asked, zoom;
  };
  const Case cases[] = {{0.2f, 0.5f}, {1.5f, 1.0f}, {0.75f, 0.75f},
                        {0.5f, 0.5f}, {-3, 0.5f},   {0, 0.5f}};
  for (const Case& c : cases) {
    kaCamera camera;
    camera.SetZoom(c.asked);
    EXPECT_EQ(camera.GetZoom(), c.zoom) << "asked " << c.asked;
  }
}

TEST(Camera, MovementRunsToItsDestinationAndThenStopsMoving) {
  kaCamera camera(0, 0);
  camera.SetMovement(std::make_unique<StepMovement>(30, -40, 100));  // 50 units, 0.5 s
  EXPECT_EQ(camera.GetMovement()->GetTarget(), &camera);
  EXPECT_TRUE(camera.IsMoving());
  camera.Update(0.25f);
  EXPECT_TRUE(camera.IsMoving());
  EXPECT_NEAR(camera.GetX(), 15.0f, 1e-4);
  camera.Update(0.5f);
  EXPECT_EQ(camera.GetX(), 30.0f);
  EXPECT_EQ(camera.GetY(), -40.0f);
  EXPECT_FALSE(camera.IsMoving());
  EXPECT_NE(camera.GetMovement(), nullptr);  // the effect is still there
  EXPECT_EQ(camera.GetStartX(), 0.0f);       // moving leaves the start alone

  // A new movement replaces (and deletes) the old one; null clears it.
  camera.SetMovement(std::make_unique<StepMovement>(0, 0, 100));
  EXPECT_TRUE(camera.IsMoving());
  camera.SetMovement(nullptr);
  EXPECT_FALSE(camera.IsMoving());
  EXPECT_EQ(camera.GetX(), 30.0f);
}

TEST(Camera, ZoomMovementIsClampedBeforeItIsAttached) {
  struct Case {
    float from, towards, seen;
  };
  const Case cases[] = {{0.5f, 2.0f, 1.0f}, {1.0f, 0.1f, 0.5f}, {0.5f, 0.8f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " towards " << c.towards);
    kaCamera camera;
    camera.SetZoom(c.from);
    float seen = -1;
    camera.SetZoomMovement(std::make_unique<StepMovement>(c.towards, 0, 1.0f, &seen));
    EXPECT_EQ(seen, c.seen);
    for (int i = 0; i < 100; ++i) camera.Update(1.0f / 30);
    EXPECT_EQ(camera.GetZoom(), c.seen);
    EXPECT_TRUE(camera.GetZoomMovement()->IsDone());
    EXPECT_FALSE(camera.IsMoving());  // only the position movement counts
  }
}

TEST(Camera, FadingZoomTowardsTwoDeceleratesAndEndsAtOne) {
  kaCamera camera;
  camera.SetZoom(0.5f);
  auto owned = std::make_unique<kaMovementFade>(2.0f, 0.0f, 1.0f, 25, 25);
  kaMovementFade* fade = owned.get();
  camera.SetZoomMovement(std::move(owned));
  // Planned for the way it can go (0.5), it passes through its slowing phase
  // instead of being cut off on the limit at full speed.
  bool decelerated = false;
  for (int i = 0; i < 600 && !fade->IsDone(); ++i) {
    camera.Update(1.0f / 60);
    decelerated = decelerated || fade->GetPhase() == kaMovementFade::kDecelerate;
    ASSERT_LE(camera.GetZoom(), 1.0f + 1.0f / 60);
  }
  EXPECT_TRUE(fade->IsDone());
  EXPECT_TRUE(decelerated);
  EXPECT_EQ(camera.GetZoom(), 1.0f);
}

TEST(Camera, ApplyClampsAZoomAMovementPushedOutOfRange) {
  kaCamera camera;
  camera.SetZoomMovement(std::make_unique<JumpMovement>(1.25f, 0));
  camera.Update(0.1f);
  EXPECT_EQ(camera.GetZoom(), 1.25f);
  float out[2];
  camera.ScreenToWorld(out, 100, 50);  // maps with the zoom that will be drawn
  EXPECT_EQ(out[0], 100.0f);
  EXPECT_EQ(out[1], 50.0f);
  camera.Apply();
  EXPECT_EQ(camera.GetZoom(), 1.0f);
}

TEST(Camera, ScreenToWorld) {
  // Screen 800 x 600 (the engine's size before a window opens).
  struct Case {
    const char* what;
    float startX, startY, x, y, zoom;
    float sx, sy;
    float wx, wy;
  };
  const Case cases[] = {
      {"identity", 0, 0, 0, 0, 1, 123, 456, 123, 456},
      {"zoom 0.5: the centre stays", 0, 0, 0, 0, 0.5f, 400, 300, 400, 300},
      {"zoom 0.5: the corner doubles out", 0, 0, 0, 0, 0.5f, 0, 0, -400, -300},
      {"zoom 0.5: far corner", 0, 0, 0, 0, 0.5f, 800, 600, 1200, 900},
      {"zoom 0.75", 0, 0, 0, 0, 0.75f, 100, 0, 400 - 300 / 0.75f, -100},
      {"only the way moved counts", 10, 20, 30, 50, 0.5f, 400, 300, 420, 330},
      {"a camera built off the origin, not moved", -5, 7, -5, 7, 1, 10, 10, 10, 10},
      {"zoom 1, moved", 0, 0, -10, 25, 1, 10, 10, 0, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kaCamera camera(c.startX, c.startY);
    camera.SetPosition(c.x, c.y);
    camera.SetZoom(c.zoom);
    float out[2];
    camera.ScreenToWorld(out, c.sx, c.sy);
    EXPECT_NEAR(out[0], c.wx, 1e-3);
    EXPECT_NEAR(out[1], c.wy, 1e-3);
  }
}

// Where Apply puts a scene point v on an 800 x 600 screen.
void DrawnAt(const kaCamera& camera, float vx, float vy, float out[2]) {
  const float z = camera.GetZoom();
  out[0] = (vx - 400) * z + 400 + z * camera.GetX();
  out[1] = (vy - 300) * z + 300 + z * camera.GetY();
}

// A floor shown at offset f draws its local point q at q + f, under a camera
// built at (0, 0) and moved to -f. The mapping is not the inverse of Apply
// (that would give q + f back); it gives q - f, so adding f, as the floor's
// owner does, gives the local point. A camera built at -f instead answers q
// itself, and adding f would then be off by f.
TEST(Camera, FloorRoundTripForACameraBuiltAtTheOrigin) {
  const float floors[][2] = {{0, 300}, {0, 134}, {0, -42}, {0, -208}, {37, 55}};
  const float points[][2] = {{0, 0}, {400, 300}, {123.25f, 456.5f}, {-50, 10}, {800, 600}};
  for (float zoom : {0.5f, 0.75f, 1.0f}) {
    for (const auto& f : floors) {
      for (const auto& q : points) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom << " floor " << f[0] << "," << f[1]
                                        << " point " << q[0] << "," << q[1]);
        kaCamera camera(0, 0);
        camera.SetPosition(-f[0], -f[1]);
        camera.SetZoom(zoom);
        float screen[2], out[2];
        DrawnAt(camera, q[0] + f[0], q[1] + f[1], screen);
        camera.ScreenToWorld(out, screen[0], screen[1]);
        EXPECT_NEAR(out[0] + f[0], q[0], 1e-3);
        EXPECT_NEAR(out[1] + f[1], q[1], 1e-3);

        kaCamera builtAway(-f[0], -f[1]);
        builtAway.SetZoom(zoom);
        builtAway.ScreenToWorld(out, screen[0], screen[1]);
        EXPECT_NEAR(out[0], q[0], 1e-3);
        EXPECT_NEAR(out[1], q[1], 1e-3);
      }
    }
  }
}

TEST(Camera, GlobalCameraIsOneCameraAtTheOriginWithZoomOne) {
  kaCamera* camera = GetGlobalCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera, GetGlobalCamera());
  EXPECT_EQ(camera->GetX(), 0.0f);
  EXPECT_EQ(camera->GetY(), 0.0f);
  EXPECT_EQ(camera->GetZoom(), 1.0f);
}

using CameraPixels = HeadlessWindow;

TEST_F(CameraPixels, ApplyZoomsAboutTheScreenCentreAndShiftsByZoomTimesPosition) {
  struct Case {
    const char* what;
    float x, y, zoom;
    int left, top, right, bottom;  // where (300,200)-(500,400) lands
  };
  const Case cases[] = {
      {"untransformed", 0, 0, 1, 300, 200, 500, 400},
      {"zoom 0.5 about the centre", 0, 0, 0.5f, 350, 250, 450, 350},
      {"zoom 0.5, moved", 40, -20, 0.5f, 370, 240, 470, 340},
      {"zoom 1, moved", -100, 50, 1, 200, 250, 400, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kaCamera camera(0, 0);
    camera.SetPosition(c.x, c.y);
    camera.SetZoom(c.zoom);
    Probe quad(1, 300, 200);
    quad.SetRect(200, 200, 0xFF8000);
    Frame([&] {
      camera.Apply();
      quad.Render();
    });
    EXPECT_EQ(Pixel(c.left + 1, c.top + 1), 0xFF8000u);
    EXPECT_EQ(Pixel(c.right - 2, c.bottom - 2), 0xFF8000u);
    EXPECT_EQ(Pixel(c.left - 2, (c.top + c.bottom) / 2), 0u);
    EXPECT_EQ(Pixel(c.right + 1, (c.top + c.bottom) / 2), 0u);
    EXPECT_EQ(Pixel((c.left + c.right) / 2, c.top - 2), 0u);
    EXPECT_EQ(Pixel((c.left + c.right) / 2, c.bottom + 1), 0u);
  }
}

TEST_F(CameraPixels, AClickOnADrawnFloorPointFindsThatPoint) {
  const float f[2] = {0, 134};
  const float q[2] = {200, 100};
  kaCamera camera(0, 0);
  camera.SetPosition(-f[0], -f[1]);
  camera.SetZoom(0.75f);
  Probe mark(1, q[0] + f[0], q[1] + f[1]);
  mark.SetRect(8, 8, 0x00FF00);
  Frame([&] {
    camera.Apply();
    mark.Render();
    GetGlobalCamera()->Apply();  // back to plain screen coordinates
    Probe corner(2, 0, 0);
    corner.SetRect(4, 4, 0xFFFFFF);
    corner.Render();
  });
  EXPECT_EQ(Pixel(1, 1), 0xFFFFFFu);
  // The mark's corner is drawn at (250, 150).
  EXPECT_EQ(Pixel(251, 151), 0x00FF00u);
  EXPECT_EQ(Pixel(249, 151), 0u);
  EXPECT_EQ(Pixel(251, 149), 0u);
  float out[2];
  camera.ScreenToWorld(out, 250, 150);
  EXPECT_NEAR(out[0] + f[0], q[0], 1e-3);
  EXPECT_NEAR(out[1] + f[1], q[1], 1e-3);
}

}  // namespace
