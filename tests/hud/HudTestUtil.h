// The head-up display's fixture: the session's headless engine and pack
// services, a window of a chosen width, and frames read at that width.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "TestPictures.h"
#include "hud/kaHUD.h"

class HudFixture : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    GetTutorial()->Close();
    width_ = kW;
  }
  void TearDown() override {
    hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    hge_->System_SetStateBool(hgeState::TextureFilter, false);
    SessionFixture::TearDown();
  }

  // The screen that wide from now on, and a HUD laid out for it.
  kaHUD* Widen(int width) {
    hge_->System_SetStateInt(hgeState::ScreenWidth, width);
    width_ = width;
    DeleteHUD();
    return GetHUD();
  }

  // A floor camera far off and zoomed out, as a floor change leaves it.
  void SkewFloorCamera() { hge_->Gfx_SetTransform(400, 300, -150, 120, 0, 0.6f, 0.6f); }

  template <typename Draw>
  void Shot(Draw draw) {
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000u);
    draw();
    hge_->Gfx_EndScene();
    ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(width_) * kH);
  }
  uint32_t At(int x, int y) const {
    return hge_->Test_GetFrame()[size_t(y) * size_t(width_) + size_t(x)] & 0xFFFFFFu;
  }
  int LitIn(int x0, int y0, int x1, int y1) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) lit += At(x, y) != 0;
    }
    return lit;
  }
  void Keep(const std::string& name) {
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), width_, kH, name));
  }

  // One frame of input seen by the engine and the game's cursor.
  void Frame() {
    hge_->Test_RunFrame();
    GetMouse()->UpdatePosition();
  }
  void PressAt(float x, float y) {
    hge_->Test_InjectMouseMove(x, y);
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Frame();
  }
  void Release() {
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Frame();
  }

  int width_ = kW;
};
