// An 800 x 600 window on the dummy video driver with frame capture and
// pixel reading, shared by the tests that check what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "hge.h"

class HeadlessWindow : public ::testing::Test {
 public:
  // The window's size: the engine's default.
  static constexpr int kW = 800;
  static constexpr int kH = 600;

 protected:
  void SetUp() override {
    hge_ = hgeCreate(HGE_VERSION);
    ASSERT_NE(hge_, nullptr);
    hge_->System_SetStateBool(hgeState::Windowed, true);
    hge_->System_SetStateBool(hgeState::TextureFilter, false);
    ASSERT_TRUE(hge_->System_Initiate());
    hge_->Test_CaptureFrames(true);
  }
  void TearDown() override {
    hge_->System_Shutdown();
    hge_->Release();
  }

  // One frame: black, then what draw draws.
  template <typename Draw>
  void Frame(Draw draw) {
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000u);
    draw();
    hge_->Gfx_EndScene();
    ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(kW * kH));
  }
  // The colour (no alpha) of a pixel of the last frame.
  uint32_t Pixel(int x, int y) const {
    return hge_->Test_GetFrame()[size_t(y) * kW + size_t(x)] & 0xFFFFFFu;
  }
  // Pixels of the last frame that are not black.
  int LitPixels() const {
    int lit = 0;
    for (uint32_t p : hge_->Test_GetFrame()) lit += (p & 0xFFFFFFu) != 0;
    return lit;
  }

  HGE* hge_ = nullptr;
};

// Each colour channel within tolerance of the expected value.
inline ::testing::AssertionResult NearColour(uint32_t actual, uint32_t expected,
                                             int tolerance = 2) {
  for (int shift : {0, 8, 16}) {
    const int a = int((actual >> shift) & 0xFF);
    const int e = int((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[80];
      std::snprintf(text, sizeof text, "pixel 0x%06x, expected about 0x%06x", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// Within 3 per channel: the rounding of blended and scaled drawing.
inline ::testing::AssertionResult Near(uint32_t actual, uint32_t expected) {
  return NearColour(actual, expected, 3);
}

// Screen colour (no alpha) of an ARGB source blended over black.
inline uint32_t OverBlack(uint32_t argb) {
  const uint32_t a = argb >> 24;
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) out |= (((argb >> shift) & 0xFF) * a / 255) << shift;
  return out;
}
