// The game's cursor: the press and holding state machine driven by injected
// input through whole frames, its movement, and where its sheet is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "PicturesCursor.h"
#include "assets/kaTextureManager.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaMovementLinear.h"

namespace {

constexpr int kFrame = 48;  // the cursor sheet's frame size
constexpr float kDt = 0.05f;

bool OnFrame() {
  GetMouse()->UpdatePosition();
  GetMouse()->Update(GetEngine()->Timer_GetDelta());
  return false;
}

bool OnRender() {
  HGE* hge = GetEngine();
  if (!hge->Gfx_BeginScene()) return false;
  hge->Gfx_Clear(0xFF000000u);
  GetMouse()->Render();
  hge->Gfx_EndScene();
  return false;
}

class MouseTest : public HeadlessWindow {
 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);  // the pack attached, as in the game
    HeadlessWindow::SetUp();
    // The engine outlives each test: a button an earlier test left held is
    // let go in a frame of its own first.
    hge_->System_SetStateFunc(hgeState::FrameFunc, nullptr);
    hge_->System_SetStateFunc(hgeState::RenderFunc, nullptr);
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    hge_->Test_InjectMouseButton(hgeKey::RButton, false);
    ASSERT_TRUE(hge_->Test_RunFrame());
    hge_->System_SetStateFunc(hgeState::FrameFunc, OnFrame);
    hge_->System_SetStateFunc(hgeState::RenderFunc, OnRender);
    hge_->Test_SetFixedDelta(kDt);

    // The sheet the pack builder draws: its pixels here, the texture from
    // the pack.
    const std::vector<Picture> pictures = CursorPictures();
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(pictures[0].name, "Media/Textures/cursor.dds");
    ASSERT_TRUE(RenderPicture(pictures[0], sheet_));
    ASSERT_EQ(pictures[0].width, 3 * kFrame);
    ASSERT_EQ(pictures[0].height, kFrame);
  }
  void TearDown() override {
    DeleteMouse();
    DeleteTextureManager();
    HeadlessWindow::TearDown();
  }

  kaMouse* SetUpCursor() {
    kaMouse* mouse = GetMouse();
    mouse->SetCursor(GetTextureManager()->GetTexture(L"Media\\Textures\\cursor.dds"), 3, 7, 9, 32);
    return mouse;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(hge_->Test_RunFrame());
  }
  void Button(bool down) { hge_->Test_InjectMouseButton(hgeKey::LButton, down); }
  uint32_t SheetPixel(int frame, int x, int y) const {
    return sheet_[size_t(y) * 3 * kFrame + size_t(frame * kFrame + x)];
  }
  // Every pixel of the frame, drawn with its hot spot on (mx, my), over black.
  ::testing::AssertionResult DrawnAt(int frame, int mx, int my, int hx, int hy) const {
    for (int y = -2; y < kFrame + 2; ++y) {
      for (int x = -2; x < kFrame + 2; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < kFrame && y < kFrame;
        const uint32_t want = inside ? OverBlack(SheetPixel(frame, x, y)) : 0u;
        const uint32_t got = Pixel(mx - hx + x, my - hy + y);
        if (!Near(got, want)) {
          char text[120];
          std::snprintf(text, sizeof text, "frame %d pixel (%d, %d): 0x%06x, expected 0x%06x",
                        frame, x, y, got, want);
          return ::testing::AssertionFailure() << text;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  std::vector<uint32_t> sheet_;
};

TEST_F(MouseTest, SheetHasItsHotSpotsOnTheDrawing) {
  // The pointer's tip in the idle and pressed frames, the grip when holding;
  // the frames' corners stay clear so the hot spot is the visible point.
  EXPECT_EQ(SheetPixel(0, 3, 7) >> 24, 255u);
  EXPECT_EQ(SheetPixel(1, 3, 7) >> 24, 255u);
  EXPECT_EQ(SheetPixel(2, 9, 32) >> 24, 255u);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(SheetPixel(frame, 0, 0) >> 24, 0u) << frame;
    EXPECT_EQ(SheetPixel(frame, kFrame - 1, kFrame - 1) >> 24, 0u) << frame;
  }
  EXPECT_EQ(SheetPixel(0, 1, 4) >> 24, 0u);  // nothing up-left of the tip
}

TEST_F(MouseTest, WithoutASheetItDoesNothing) {
  kaMouse* mouse = GetMouse();
  EXPECT_EQ(mouse->GetCursor(), nullptr);
  EXPECT_EQ(mouse->GetX(), 0.0f);
  EXPECT_TRUE(mouse->IsVisible());
  EXPECT_EQ(mouse->GetAlpha(), 1.0f);
  hge_->Test_InjectMouseMove(50, 60);
  Button(true);
  Frames(2);
  EXPECT_EQ(mouse->GetX(), 50.0f);
  mouse->SetHolding(true);
  mouse->SetHolding(false);
  for (uint32_t p : hge_->Test_GetFrame()) ASSERT_EQ(p & 0xFFFFFFu, 0u);
}

TEST_F(MouseTest, ClickShowsThePressedFrameThenIdleAgain) {
  kaMouse* mouse = SetUpCursor();
  Frames(1);
  EXPECT_EQ(mouse->GetState(), kaMouse::kIdle);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 0);

  Button(true);
  Frames(1);  // the press animation starts on frame 0
  EXPECT_EQ(mouse->GetState(), kaMouse::kPressed);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 0);
  Frames(1);  // one frame time (1/15 s) later
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 1);
  Frames(5);  // held: it stays pressed
  EXPECT_EQ(mouse->GetState(), kaMouse::kPressed);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 1);

  Button(false);
  Frames(1);
  EXPECT_EQ(mouse->GetState(), kaMouse::kIdle);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 0);

  // A click shorter than the press animation: frame 1 still shows, and idle
  // returns once it has played.
  Frames(2);  // the idle frame has played
  Button(true);
  Frames(1);
  Button(false);
  Frames(1);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 1);
  EXPECT_EQ(mouse->GetRequestedState(), kaMouse::kIdle);
  Frames(2);
  EXPECT_EQ(mouse->GetState(), kaMouse::kIdle);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 0);
}

TEST_F(MouseTest, HoldingShowsItsFramesAtOnceAndTheButtonKeepsThem) {
  kaMouse* mouse = SetUpCursor();
  Button(true);
  Frames(1);
  ASSERT_EQ(mouse->GetState(), kaMouse::kPressed);

  // Picking something up while the button is down.
  mouse->SetHolding(true);
  EXPECT_EQ(mouse->GetState(), kaMouse::kHolding);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 1);
  EXPECT_FLOAT_EQ(mouse->GetCursor()->GetPivotX(), 9.0f / kFrame);
  EXPECT_FLOAT_EQ(mouse->GetCursor()->GetPivotY(), 32.0f / kFrame);
  Frames(6);
  EXPECT_EQ(mouse->GetState(), kaMouse::kHolding);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 2);
  Button(false);
  Frames(2);
  Button(true);
  Frames(2);
  EXPECT_EQ(mouse->GetState(), kaMouse::kHolding);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 2);

  // Dropping it: the normal hot spot at once, idle after the frames played.
  Button(false);
  mouse->SetHolding(true);  // again while holding: nothing restarts
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 2);
  mouse->SetHolding(false);
  EXPECT_FLOAT_EQ(mouse->GetCursor()->GetPivotX(), 3.0f / kFrame);
  EXPECT_FLOAT_EQ(mouse->GetCursor()->GetPivotY(), 7.0f / kFrame);
  EXPECT_EQ(mouse->GetRequestedState(), kaMouse::kIdle);
  Frames(1);
  EXPECT_EQ(mouse->GetState(), kaMouse::kIdle);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 0);

  // Dropped before the holding frames finished: they play out first.
  mouse->SetHolding(true);
  mouse->SetHolding(false);
  Frames(1);
  EXPECT_EQ(mouse->GetState(), kaMouse::kHolding);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 1);
  Frames(3);
  EXPECT_EQ(mouse->GetState(), kaMouse::kIdle);

  // A new sheet always starts idle.
  mouse->SetHolding(true);
  SetUpCursor();
  EXPECT_EQ(mouse->GetState(), kaMouse::kIdle);
  EXPECT_EQ(mouse->GetCursor()->GetCurrentFrame(), 0);
  EXPECT_FLOAT_EQ(mouse->GetCursor()->GetPivotX(), 3.0f / kFrame);
}

TEST_F(MouseTest, DrawnWithTheHotSpotOnTheMousePosition) {
  kaMouse* mouse = SetUpCursor();
  // A scrolled scene camera must not move the cursor: it has its own.
  hge_->Gfx_SetTransform(400, 300, 123, -45, 0, 0.5f, 0.5f);
  hge_->Test_InjectMouseMove(200, 150);
  Frames(1);
  EXPECT_EQ(mouse->GetX(), 200.0f);
  EXPECT_EQ(mouse->GetY(), 150.0f);
  EXPECT_TRUE(DrawnAt(0, 200, 150, 3, 7));
  EXPECT_TRUE(Near(Pixel(200, 150), OverBlack(SheetPixel(0, 3, 7))));

  hge_->Test_InjectMouseMove(431, 277);
  mouse->SetHolding(true);
  Frames(4);  // the holding frames have played: frame 2
  ASSERT_EQ(mouse->GetCursor()->GetCurrentFrame(), 2);
  EXPECT_TRUE(DrawnAt(2, 431, 277, 9, 32));

  mouse->SetAlpha(0.0f);
  Frames(1);
  EXPECT_EQ(Pixel(431, 277), 0u);
  mouse->SetAlpha(1.0f);
  mouse->SetVisible(false);
  Frames(1);
  EXPECT_EQ(Pixel(431, 277), 0u);
}

TEST_F(MouseTest, MovementIsSteppedAndDroppedWhenDone) {
  kaMouse* mouse = SetUpCursor();
  mouse->SetPosition(10, 20);
  EXPECT_EQ(mouse->GetCursor()->GetX(), 10.0f);
  mouse->SetMovement(std::make_unique<kaMovementLinear>(110.0f, 20.0f, 400.0f));
  mouse->Update(0.1f);
  EXPECT_NEAR(mouse->GetX(), 50.0f, 0.2f);
  EXPECT_EQ(mouse->GetCursor()->GetX(), mouse->GetX());
  ASSERT_NE(mouse->GetMovement(), nullptr);
  mouse->Update(1.0f);
  EXPECT_FLOAT_EQ(mouse->GetX(), 110.0f);
  EXPECT_EQ(mouse->GetMovement(), nullptr);
  mouse->SetX(5);
  mouse->SetY(6);
  EXPECT_EQ(mouse->GetCursor()->GetX(), 5.0f);
  EXPECT_EQ(mouse->GetCursor()->GetY(), 6.0f);
}

}  // namespace
