// A headless window with texture filtering off, a Media folder of small
// known pictures, and pixel reading of the captured frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DdsWriter.h"
#include "TestFolders.h"
#include "kaEngine.h"

namespace sceneobjects {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// Opaque colours and two special pixels of the 4 x 2 test picture.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kClear = 0x00FFFFFFu;  // transparent white
constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kCyan = 0xFF00FFFFu;
constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr uint32_t kHalfRed = 0x80FF0000u;

// Row 0: red, green, blue, clear; row 1: yellow, cyan, magenta, half red.
inline const std::vector<uint32_t>& Picture4x2() {
  static const std::vector<uint32_t> pixels = {kRed,    kGreen, kBlue,    kClear,
                                               kYellow, kCyan,  kMagenta, kHalfRed};
  return pixels;
}

// An 8 x 4 sheet of 4 x 2 cells of 2 x 2 pixels: cell n is one opaque colour
// (red + n), except the top-left pixel of cell 5, which is transparent.
inline uint32_t CellColour(int n) { return 0xFF000000u | uint32_t(0x1C * (n + 1)) << 16; }
inline std::vector<uint32_t> Sheet8x4() {
  std::vector<uint32_t> pixels(32);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int cell = (y / 2) * 4 + x / 2;
      pixels[size_t(y) * 8 + x] = CellColour(cell);
    }
  }
  pixels[size_t(2) * 8 + 2] = 0;  // cell 5 is column 1, row 1
  return pixels;
}

// Screen colour (no alpha) of an ARGB source blended over black.
inline uint32_t OverBlack(uint32_t argb) {
  const uint32_t a = argb >> 24;
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) out |= (((argb >> shift) & 0xFF) * a / 255) << shift;
  return out;
}

inline ::testing::AssertionResult Near(uint32_t actual, uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    const int a = int((actual >> shift) & 0xFF);
    const int e = int((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 3) {
      char text[80];
      std::snprintf(text, sizeof text, "pixel 0x%06x, expected about 0x%06x", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    hge_ = GetEngine();
    ASSERT_NE(hge_, nullptr);
    hge_->System_SetStateBool(hgeState::Windowed, true);
    hge_->System_SetStateBool(hgeState::TextureFilter, false);
    ASSERT_TRUE(hge_->System_Initiate());
    hge_->Test_CaptureFrames(true);
    folder_ = MakeTestFolder("scene_objects_media");
    ASSERT_TRUE(WritePicture("Media/Tests/sprite4x2.dds", Picture4x2(), 4, 2));
    ASSERT_TRUE(WritePicture("Media/Tests/sheet8x4.dds", Sheet8x4(), 8, 4));
    ASSERT_TRUE(WritePicture("Media/Tests/sheet256x64.dds",
                             std::vector<uint32_t>(256 * 64, 0xFFFFFFFFu), 256, 64));
    hge_->Test_SetBaseFolder(folder_);
  }
  void TearDown() override { hge_->System_Shutdown(); }

  bool WritePicture(const std::string& name, const std::vector<uint32_t>& argb, int w, int h) {
    std::vector<uint8_t> bytes;
    if (!WriteDds(argb, w, h, DdsFormat::A8R8G8B8, bytes)) return false;
    return WriteTestFile(folder_ + "/" + name, std::string(bytes.begin(), bytes.end()));
  }

  // One black frame with what draw draws.
  template <typename Draw>
  void Frame(Draw draw) {
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000u);
    draw();
    hge_->Gfx_EndScene();
    ASSERT_EQ(hge_->Test_GetFrame().size(), size_t(kScreenW * kScreenH));
  }
  uint32_t Pixel(int x, int y) const {
    return hge_->Test_GetFrame()[size_t(y) * kScreenW + size_t(x)] & 0xFFFFFFu;
  }
  // Pixels that are not black.
  int LitPixels() const {
    int lit = 0;
    for (uint32_t p : hge_->Test_GetFrame()) lit += (p & 0xFFFFFFu) != 0;
    return lit;
  }

  HGE* hge_ = nullptr;
  std::string folder_;
};

}  // namespace sceneobjects
