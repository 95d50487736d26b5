// What a stage plays and shows from the pack: its sounds and each hospital's
// music by the names the session plays, loops that join without a click, and
// the shells, opaque over the building and clear around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FloorPlans.h"
#include "Pictures.h"
#include "PicturesShell.h"
#include "Sounds.h"
#include "SoundsMusic.h"
#include "SoundsStage.h"

namespace {

std::set<std::string> Names(const std::vector<Sound>& sounds) {
  std::set<std::string> names;
  for (const Sound& s : sounds) EXPECT_TRUE(names.insert(s.name).second) << s.name;
  return names;
}

TEST(StagePack, SoundsAndMusicByTheNamesTheSessionPlays) {
  std::set<std::string> expected;
  for (const char* name :
       {"HospitalUncover", "HospitalCover", "TimeRunningOut", "GoodGoing", "GoodGoingExpert"}) {
    expected.insert(std::string("Media/Audio/") + name + ".ogg");
  }
  EXPECT_EQ(Names(StageSounds()), expected);
  expected.clear();
  for (int h = 1; h <= 7; ++h) {
    expected.insert("Media/Audio/hospital" + std::to_string(h) + ".ogg");
    expected.insert("Media/Audio/stressHospital" + std::to_string(h) + ".ogg");
  }
  EXPECT_EQ(Names(HospitalMusicSounds()), expected);
  // All of them reach the pack, none clashing with another table's.
  const std::set<std::string> all = Names(RegisteredSounds());
  for (const std::string& name : expected) EXPECT_EQ(all.count(name), 1u) << name;
}

// The loops the game repeats: silent at both ends, so the end runs into the
// start without a click; every hospital its own, the stress one quicker.
TEST(StagePack, LoopsJoinWithoutAClick) {
  std::vector<Sound> loops = HospitalMusicSounds();
  for (const Sound& s : StageSounds()) {
    if (s.name == "Media/Audio/TimeRunningOut.ogg") loops.push_back(s);
  }
  ASSERT_EQ(loops.size(), 15u);
  std::set<std::vector<float>> seen;
  for (const Sound& s : loops) {
    SCOPED_TRACE(s.name);
    const auto samples = SynthesiseSound(s);
    float peak = 0.0f;
    for (const std::vector<float>& channel : samples) {
      for (float v : channel) {
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::fabs(v));
      }
      EXPECT_LT(std::fabs(channel.front()), 0.01f);
      EXPECT_LT(std::fabs(channel.back()), 0.01f);
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 1.0f);
    EXPECT_TRUE(seen.insert(samples[0]).second) << "the same as another";
  }
  const std::vector<Sound> music = HospitalMusicSounds();
  for (size_t h = 0; h < 7; ++h) EXPECT_LT(music[h + 7].frames, music[h].frames) << h;
  std::vector<uint8_t> ogg;
  ASSERT_TRUE(EncodeSoundOgg(loops.back(), ogg));
  EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
}

TEST(StagePack, ShellsCoverTheBuildingAndLeaveTheRestClear) {
  const std::vector<Picture> shells = ShellPictures();
  ASSERT_EQ(shells.size(), 7u);
  const int w = kFloorPictureW, h = kFloorPictureH;
  for (size_t i = 0; i < shells.size(); ++i) {
    SCOPED_TRACE(shells[i].name);
    EXPECT_EQ(shells[i].name, "Media/Textures/Hospitals/shell_" + std::to_string(i + 1) + ".dds");
    ASSERT_EQ(shells[i].width, w);
    ASSERT_EQ(shells[i].height, h);
    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(shells[i], argb));
    const auto alpha = [&](int x, int y) { return argb[size_t(y) * size_t(w) + size_t(x)] >> 24; };
    // The ground floor's picture row 600 is its floor's top: the building
    // runs from just below it to the pavement, right of the drive.
    for (int y : {h / 2 + 60, h / 2 + 250, h / 2 + 400, h / 2 + 500}) {
      for (int x : {200, 400, 780}) EXPECT_EQ(alpha(x, y), 255u) << x << ", " << y;
    }
    // The drive, the sky above the roof and the pavement show through.
    EXPECT_EQ(alpha(40, h / 2 + 300), 0u);
    EXPECT_EQ(alpha(400, h / 2 - 40), 0u);
    EXPECT_EQ(alpha(400, h / 2 + 560), 0u);
    // The glass doors where the glass door stands inside: blue glass.
    const uint32_t door = argb[size_t(h / 2 + 450) * size_t(w) + 160];
    EXPECT_GT(door & 0xFF, (door >> 16) & 0xFF);
  }
}

}  // namespace
