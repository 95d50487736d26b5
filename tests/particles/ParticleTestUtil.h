// A Media folder of test particle files, log line counting, and a headless
// window for pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestFolders.h"
#include "kaEngine.h"

namespace particles {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// Log lines that mention the text.
inline int LogLinesWith(const std::wstring& text) {
  int n = 0;
  for (const std::wstring& line : GetEngine()->Test_GetLog())
    n += line.find(text) != std::wstring::npos;
  return n;
}

class MediaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    hge_ = GetEngine();
    ASSERT_NE(hge_, nullptr);
    folder_ = MakeTestFolder("particle_media");
    hge_->Test_SetBaseFolder(folder_);
    hge_->Random_Seed(7);
  }
  bool WriteMedia(const std::string& name, const std::string& bytes) {
    return WriteTestFile(folder_ + "/Media/Tests/" + name, bytes);
  }
  HGE* hge_ = nullptr;
  std::string folder_;
};

class WindowFixture : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    hge_->System_SetStateBool(hgeState::Windowed, true);
    hge_->System_SetStateBool(hgeState::TextureFilter, false);
    ASSERT_TRUE(hge_->System_Initiate());
    hge_->Test_CaptureFrames(true);
  }
  void TearDown() override { hge_->System_Shutdown(); }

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
  // Lit (not black) pixels inside and outside the square of half-size r about (x, y).
  void CountLit(int x, int y, int r, int* inside, int* outside) const {
    *inside = *outside = 0;
    const auto& frame = hge_->Test_GetFrame();
    for (int j = 0; j < kScreenH; ++j) {
      for (int i = 0; i < kScreenW; ++i) {
        if ((frame[size_t(j) * kScreenW + size_t(i)] & 0xFFFFFFu) == 0) continue;
        const bool in = i >= x - r && i <= x + r && j >= y - r && j <= y + r;
        ++*(in ? inside : outside);
      }
    }
  }
};

}  // namespace particles
