// The synthesised sounds of the machines and the triage desk: the names they
// play, their shape and encoding, and the diagnosis loop that runs on into
// its own start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Sounds.h"
#include "SoundsTreatment.h"

namespace {

TEST(TreatmentSounds, EachNameTheMachinesPlayIsShortSoftAndEncodes) {
  const std::set<std::string> expected = {
      "Media/Audio/PrescriptionDelivery.ogg", "Media/Audio/MachineBreak.ogg",
      "Media/Audio/MachineFix.ogg", "Media/Audio/TreatmentDiagnosis.ogg"};
  std::set<std::string> names;
  std::vector<std::vector<float>> all;
  for (const Sound& sound : TreatmentSounds()) {
    SCOPED_TRACE(sound.name);
    names.insert(sound.name);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, 22050);
    EXPECT_LE(sound.frames, long(1.5 * sound.rate));
    const std::vector<float> s = SynthesiseSound(sound)[0];
    float peak = 0.0f;
    double energy = 0.0;
    for (float v : s) {
      peak = std::max(peak, std::fabs(v));
      energy += double(v) * v;
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.6f);
    EXPECT_GT(std::sqrt(energy / double(s.size())), 0.02);
    for (const auto& other : all) {
      size_t differing = 0;
      for (size_t i = 0; i < std::min(s.size(), other.size()); ++i)
        differing += std::fabs(s[i] - other[i]) > 0.01f;
      EXPECT_GT(differing, s.size() / 4);
    }
    all.push_back(s);
    std::vector<uint8_t> ogg;
    EXPECT_TRUE(EncodeSoundOgg(sound, ogg));
    EXPECT_GT(ogg.size(), 200u);
  }
  EXPECT_EQ(names, expected);
  // Registered for the pack.
  for (const std::string& name : expected) {
    EXPECT_TRUE(std::any_of(RegisteredSounds().begin(), RegisteredSounds().end(),
                            [&](const Sound& s) { return s.name == name; }))
        << name;
  }
}

TEST(TreatmentSounds, TheDiagnosisLoopRunsOnIntoItsStart) {
  const Sound* loop = nullptr;
  for (const Sound& s : RegisteredSounds()) {
    if (s.name == "Media/Audio/TreatmentDiagnosis.ogg") loop = &s;
  }
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->frames, kDiagnosisLoopFrames);
  const std::vector<float> s = SynthesiseSound(*loop)[0];
  // The step from the last sample to the first is no larger than the
  // steps inside the sound: no click where it wraps.
  float largest = 0.0f;
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  const float wrap = std::fabs(s.front() - s.back());
  EXPECT_LE(wrap, largest);
  EXPECT_LT(std::fabs(s.front()), 0.01f);
  // Two beeps in it: the loudness over 10 ms windows rises twice above the
  // hum.
  const size_t window = 220;
  int beeps = 0;
  bool loud = false;
  for (size_t at = 0; at + window <= s.size(); at += window) {
    double energy = 0.0;
    for (size_t i = at; i < at + window; ++i) energy += double(s[i]) * s[i];
    const bool now = std::sqrt(energy / window) > 0.12;
    beeps += now && !loud;
    loud = now;
  }
  EXPECT_EQ(beeps, 2);
}

// The machines at work: every name they play is in the pack, audible and
// distinct; the loops run on into their own start without a click.
TEST(TreatmentSounds, TheMachinesWorkSoundsAreRegisteredAndTheirLoopsSeamless) {
  const std::set<std::string> expected = {
      "Media/Audio/TreatmentBed.ogg",        "Media/Audio/TreatmentQuick.ogg",
      "Media/Audio/BedSheetsPickUp.ogg",     "Media/Audio/TreatmentXray.ogg",
      "Media/Audio/TreatmentCAT.ogg",        "Media/Audio/TreatmentTreadmill1.ogg",
      "Media/Audio/TreatmentTreadmill2.ogg", "Media/Audio/TreatmentEyes.ogg",
      "Media/Audio/TreatmentPsy.ogg",        "Media/Audio/TreatmentChemo.ogg",
      "Media/Audio/TreatmentBaby.ogg",       "Media/Audio/TreatmentDentist.ogg",
      "Media/Audio/TreatmentHeart1.ogg",     "Media/Audio/TreatmentHeart2.ogg",
      "Media/Audio/TreatmentOperation.ogg",  "Media/Audio/TreatmentUltra.ogg"};
  std::set<std::string> names;
  std::vector<std::vector<float>> all;
  for (const Sound& sound : MachineWorkSounds()) {
    SCOPED_TRACE(sound.name);
    names.insert(sound.name);
    EXPECT_TRUE(std::any_of(RegisteredSounds().begin(), RegisteredSounds().end(),
                            [&](const Sound& s) { return s.name == sound.name; }));
    const std::vector<float> s = SynthesiseSound(sound)[0];
    float peak = 0.0f, largest = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::fabs(s[i]));
      if (i > 0) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.6f);
    if (IsMachineWorkLoop(sound.name)) {
      // Whole seconds, starting from silence, no larger step at the wrap
      // than inside.
      EXPECT_EQ(sound.frames % sound.rate, 0);
      EXPECT_LT(std::fabs(s.front()), 0.01f);
      EXPECT_LE(std::fabs(s.front() - s.back()), largest);
    } else {
      EXPECT_LT(std::fabs(s.back()), 0.01f);
    }
    for (const auto& other : all) {
      size_t differing = 0;
      for (size_t i = 0; i < std::min(s.size(), other.size()); ++i)
        differing += std::fabs(s[i] - other[i]) > 0.01f;
      EXPECT_GT(differing, std::min(s.size(), other.size()) / 4);
    }
    all.push_back(s);
    std::vector<uint8_t> ogg;
    EXPECT_TRUE(EncodeSoundOgg(sound, ogg));
  }
  EXPECT_EQ(names, expected);
}

}  // namespace
