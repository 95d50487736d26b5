// A headless window with texture filtering off, a Media folder of small
// known pictures, and pixel reading of the captured frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "TestFolders.h"
#include "TestPictures.h"
#include "kaEngine.h"

namespace sceneobjects {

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

// The headless window with a Media folder of small known pictures.
class SceneFixture : public HeadlessWindow {
 protected:
  void SetUp() override {
    HeadlessWindow::SetUp();
    folder_ = MakeTestFolder("scene_objects_media");
    ASSERT_TRUE(WriteTestPicture(folder_ + "/Media/Tests/sprite4x2.dds", Picture4x2(), 4, 2));
    ASSERT_TRUE(WriteTestPicture(folder_ + "/Media/Tests/sheet8x4.dds", Sheet8x4(), 8, 4));
    ASSERT_TRUE(WriteTestPicture(folder_ + "/Media/Tests/sheet256x64.dds",
                                 std::vector<uint32_t>(256 * 64, 0xFFFFFFFFu), 256, 64));
    hge_->Test_SetBaseFolder(folder_);
  }

  std::string folder_;
};

}  // namespace sceneobjects
