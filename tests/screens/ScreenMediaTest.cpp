// What the pack builder makes for the in-game screens: Lumra's four poses
// and the sounds (the counting loop and the three verdicts).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Pictures.h"
#include "PicturesScreens.h"
#include "Sounds.h"
#include "SoundsScreens.h"
#include "TestPictures.h"

namespace {

// Lumra's four poses: each cell holds a figure, and no two cells look alike.
TEST(ScreenMediaTest, TheFourPosesDiffer) {
  const std::vector<Picture> pictures = ScreenPictures();
  auto it = std::find_if(pictures.begin(), pictures.end(), [](const Picture& p) {
    return p.name == "Media/Textures/Menu/nurse_poses.dds";
  });
  ASSERT_NE(it, pictures.end());
  std::vector<uint32_t> argb;
  ASSERT_TRUE(RenderPicture(*it, argb));
  const int cw = it->width / 2, ch = it->height / 2;
  // Each cell over white, to be looked at, and its pixels to compare.
  std::vector<std::vector<uint32_t>> cells(4);
  for (int frame = 0; frame < 4; ++frame) {
    const int ox = (frame % 2) * cw, oy = (frame / 2) * ch;
    int opaque = 0;
    for (int y = 0; y < ch; ++y) {
      for (int x = 0; x < cw; ++x) {
        const uint32_t p = argb[size_t(oy + y) * size_t(it->width) + size_t(ox + x)];
        cells[size_t(frame)].push_back(p);
        opaque += (p >> 24) > 200;
      }
    }
    EXPECT_GT(opaque, cw * ch / 6) << "pose " << frame;
  }
  std::vector<uint32_t> sheet(argb.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t a = argb[i] >> 24;
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
      const uint32_t c = (argb[i] >> shift) & 0xFF;
      out |= ((c * a + 255 * (255 - a)) / 255) << shift;
    }
    sheet[i] = out;
  }
  EXPECT_TRUE(SaveTestPicture(sheet, it->width, it->height, "screens-nurse-poses.png"));
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      int differ = 0;
      for (size_t i = 0; i < cells[size_t(a)].size(); ++i) {
        const uint32_t p = cells[size_t(a)][i], q = cells[size_t(b)][i];
        differ += std::abs(int(p >> 24) - int(q >> 24)) > 64 || ((p ^ q) & 0xE0E0E0) != 0;
      }
      EXPECT_GT(differ, cw * ch / 40) << "poses " << a << " and " << b;
    }
  }
}

// The counting sound loops without a seam: it starts and ends in silence,
// each tick dying away before the next. The verdicts are heard, differ from
// one another and end quietly.
TEST(ScreenMediaTest, TheCountLoopsSeamlesslyAndTheVerdictsDiffer) {
  std::vector<std::vector<float>> verdicts;
  for (const Sound& sound : ScreenSounds()) {
    SCOPED_TRACE(sound.name);
    const std::vector<float> s = SynthesiseSound(sound)[0];
    ASSERT_GT(s.size(), size_t(sound.rate / 2));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    if (sound.name == "Media/Audio/ScoreCount.ogg") {
      // The last 30 ms before the seam and the first sample after it are still.
      float tail = 0;
      for (size_t i = s.size() - size_t(sound.rate * 0.03); i < s.size(); ++i) {
        tail = std::max(tail, std::fabs(s[i]));
      }
      EXPECT_LT(tail, 1e-3f);
    } else {
      verdicts.push_back(s);
    }
  }
  ASSERT_EQ(verdicts.size(), 3u);
  for (size_t a = 0; a < 3; ++a) {
    for (size_t b = a + 1; b < 3; ++b) EXPECT_NE(verdicts[a], verdicts[b]);
  }
}

}  // namespace
