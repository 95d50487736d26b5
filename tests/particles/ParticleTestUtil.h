// A Media folder of test particle files and a headless window for pixel
// checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "TestFolders.h"
#include "TestLog.h"
#include "kaEngine.h"

namespace particles {

// A fresh Media folder for the test's files, seen by the resource loader,
// and repeatable random numbers.
inline std::string UseTestMedia(HGE* hge) {
  std::string folder = MakeTestFolder("particle_media");
  hge->Test_SetBaseFolder(folder);
  hge->Random_Seed(7);
  return folder;
}

class MediaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    hge_ = GetEngine();
    ASSERT_NE(hge_, nullptr);
    folder_ = UseTestMedia(hge_);
  }
  bool WriteMedia(const std::string& name, const std::string& bytes) {
    return WriteTestFile(folder_ + "/Media/Tests/" + name, bytes);
  }
  HGE* hge_ = nullptr;
  std::string folder_;
};

class WindowFixture : public HeadlessWindow {
 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);  // the pack attached, as in the game
    HeadlessWindow::SetUp();
    folder_ = UseTestMedia(hge_);
  }
  bool WriteMedia(const std::string& name, const std::string& bytes) {
    return WriteTestFile(folder_ + "/Media/Tests/" + name, bytes);
  }
  // Lit (not black) pixels inside and outside the square of half-size r about (x, y).
  void CountLit(int x, int y, int r, int* inside, int* outside) const {
    *inside = *outside = 0;
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) {
        if (Pixel(i, j) == 0) continue;
        const bool in = i >= x - r && i <= x + r && j >= y - r && j <= y + r;
        ++*(in ? inside : outside);
      }
    }
  }
  std::string folder_;
};

}  // namespace particles
