// The floor's synthesised sounds: the names the doors, the pharmacy, the
// laundry and the nurse play, and that each is short, soft and its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Sounds.h"
#include "SoundsFloor.h"

namespace {

// Loudness (root mean square) of the samples in [from, to) seconds.
double Loudness(const std::vector<float>& s, int rate, double from, double to) {
  const size_t a = std::min(s.size(), size_t(from * rate));
  const size_t b = std::min(s.size(), size_t(to * rate));
  double sum = 0.0;
  for (size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
  return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
}

}  // namespace

TEST(FloorSounds, NamesAreExactlyWhatTheFloorPlays) {
  std::set<std::string> expected = {"HospitalDoorOpen", "HospitalDoorClose", "ElevatorOpen",
                                    "ElevatorClose",    "PrescriptionFind",  "PrescriptionNew",
                                    "BedSheetsDrop",    "CoffeeDrink",       "LumraClick"};
  for (int n = 1; n <= 5; ++n) expected.insert("PrescriptionCall" + std::to_string(n));
  std::set<std::string> names;
  for (const Sound& s : FloorSounds()) {
    ASSERT_EQ(s.name.rfind("Media/Audio/", 0), 0u) << s.name;
    ASSERT_EQ(s.name.substr(s.name.size() - 4), ".ogg") << s.name;
    EXPECT_TRUE(names.insert(s.name.substr(12, s.name.size() - 16)).second) << s.name;
  }
  EXPECT_EQ(names, expected);
  // Every one reaches the pack: none clashes with another table's sound.
  std::set<std::string> all;
  for (const Sound& s : RegisteredSounds()) EXPECT_TRUE(all.insert(s.name).second) << s.name;
  for (const Sound& s : FloorSounds()) EXPECT_EQ(all.count(s.name), 1u) << s.name;
}

TEST(FloorSounds, EachIsShortSoftCleanAtItsEndsDistinctAndEncodes) {
  std::set<std::vector<float>> seen;
  for (const Sound& s : FloorSounds()) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.rate, 22050);
    EXPECT_GE(s.frames, s.rate / 20);
    EXPECT_LE(s.frames, s.rate);  // at most a second: doors and clicks come often
    const auto samples = SynthesiseSound(s);
    ASSERT_EQ(samples.size(), 1u);
    const std::vector<float>& wave = samples[0];
    float peak = 0.0f;
    for (float v : wave) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.55f);
    EXPECT_LT(std::fabs(wave.front()), 0.02f);
    EXPECT_LT(std::fabs(wave.back()), 0.01f);
    EXPECT_TRUE(seen.insert(wave).second) << "sounds the same as another";

    std::vector<uint8_t> ogg;
    ASSERT_TRUE(EncodeSoundOgg(s, ogg));
    EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
    EXPECT_LT(ogg.size(), 24u * 1024u);
  }
}

// The door that closes ends on its bump and the one that opens does not; the
// elevator chimes only when it opens.
TEST(FloorSounds, ClosingDoorsEndOnABumpAndOnlyTheArrivingElevatorChimes) {
  std::vector<Sound> sounds = FloorSounds();
  auto wave = [&](const std::string& name) {
    for (const Sound& s : sounds)
      if (s.name == "Media/Audio/" + name + ".ogg") return SynthesiseSound(s)[0];
    ADD_FAILURE() << name;
    return std::vector<float>(22050, 0.0f);
  };
  const auto open = wave("HospitalDoorOpen");
  const auto close = wave("HospitalDoorClose");
  EXPECT_GT(Loudness(close, 22050, 0.38, 0.45), 1.5 * Loudness(close, 22050, 0.2, 0.3));
  EXPECT_LT(Loudness(open, 22050, 0.4, 0.48), Loudness(open, 22050, 0.2, 0.3));
  const auto lift = wave("ElevatorOpen");
  const auto shut = wave("ElevatorClose");
  EXPECT_GT(Loudness(lift, 22050, 0.0, 0.1), 2.0 * Loudness(shut, 22050, 0.0, 0.1));
}
