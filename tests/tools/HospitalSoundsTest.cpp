// The hospital's synthesised sounds: the names the ward plays, their shape,
// their encoding and the direction of the patients' voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Sounds.h"
#include "SoundsHospital.h"

namespace {

// Every name the hospital plays: the single effects and the numbered voices.
std::set<std::string> ExpectedNames() {
  std::set<std::string> names = {"Media/Audio/MenuWindowFlyIn.ogg", "Media/Audio/PatientFailed.ogg",
                                 "Media/Audio/PatientSymptomShow.ogg",
                                 "Media/Audio/PatientTreated.ogg", "Media/Audio/PutBack.ogg"};
  const std::map<std::string, int> voices = {
      {"PatientShake_Woman", 3},   {"PatientSuccess_Woman", 3},   {"PatientFailed_Woman", 2},
      {"PatientShake_Grandpa", 5}, {"PatientSuccess_Grandpa", 6}, {"PatientFailed_Grandpa", 5},
      {"PatientShake_Granny", 7},  {"PatientSuccess_Granny", 6},  {"PatientFailed_Granny", 4},
      {"PatientShake_Boy", 5},     {"PatientSuccess_Boy", 6},     {"PatientFailed_Boy", 4},
      {"PatientShake_Arab", 9},    {"PatientSuccess_Arab", 4},    {"PatientFailed_Arab", 4},
      {"PatientShakeHard", 3},     {"PatientThanks", 5},          {"PatientLeaves", 5},
      {"LumraGo", 5},
  };
  // Numbering starts at 1, without padding. The table yields 91 names, which with the five single
  // effects makes 96.
  for (const auto& [prefix, count] : voices)
    for (int n = 1; n <= count; ++n)
      names.insert("Media/Audio/" + prefix + std::to_string(n) + ".ogg");
  return names;
}

// The result points into the given vector, so it is valid only while that vector lives unchanged.
// Null means no such name.
const Sound* Find(const std::vector<Sound>& sounds, const std::string& name) {
  for (const Sound& s : sounds)
    if (s.name == name) return &s;
  return nullptr;
}

// The strongest period (autocorrelation) of a 1024-sample window around the
// given share of the sound, as a frequency in Hz.
double PitchAt(const std::vector<float>& s, int rate, double share) {
  constexpr long kWindow = 1024;
  // The upper limit leaves room for the window plus the longest lag, so the reads below stay
  // inside the sound. At 22050 Hz that takes 1024 + 367 = 1391 samples; a shorter sound would give
  // std::clamp a reversed range.
  const long start = std::clamp(long(share * double(s.size())) - kWindow / 2, 0L,
                                long(s.size()) - kWindow - rate / 60);
  // Limits the search to roughly 60 to 600 Hz, which at 22050 Hz means lags of 36 to 367 samples.
  const long minLag = rate / 600, maxLag = rate / 60;
  long best = minLag;
  double bestScore = -1e30;
  for (long lag = minLag; lag <= maxLag; ++lag) {
    double score = 0.0;
    for (long i = 0; i < kWindow; ++i)
      score += double(s[size_t(start + i)]) * s[size_t(start + i + lag)];
    // Favours the shortest of near-equal periods over its multiples.
    if (score > bestScore * 1.02) {
      bestScore = score;
      best = lag;
    }
  }
  // Whole-sample lags make high pitches coarse: at 22050 Hz, lag 36 reads as 612.5 Hz and lag 37
  // as about 596 Hz.
  return double(rate) / double(best);
}

}  // namespace

TEST(HospitalSoundsTest, NamesAndCountsAreExactlyWhatTheWardPlays) {
  const std::vector<Sound> sounds = HospitalSounds();
  std::set<std::string> names;
  // Duplicates must be caught at insertion, since the set would merge them and still compare equal
  // below.
  for (const Sound& s : sounds) EXPECT_TRUE(names.insert(s.name).second) << "twice: " << s.name;
  EXPECT_EQ(names, ExpectedNames());
}

TEST(HospitalSoundsTest, EverySoundIsShortSoftDistinctAndEncodes) {
  const std::vector<Sound> sounds = HospitalSounds();
  std::set<std::vector<float>> seen;
  for (const Sound& s : sounds) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.rate, 22050);
    EXPECT_GE(s.frames, s.rate / 5);      // at least 0.2 s
    EXPECT_LE(s.frames, s.rate * 4 / 5);  // at most 0.8 s
    const auto samples = SynthesiseSound(s);
    ASSERT_EQ(samples.size(), 1u);
    const std::vector<float>& wave = samples[0];
    float peak = 0.0f;
    for (float v : wave) {
      // Must come before the maximum: std::max(peak, NaN) returns peak, so a NaN sample would
      // otherwise go unnoticed.
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.2f);   // audible
    EXPECT_LE(peak, 0.75f);  // soft, never clipping
    // Soft edges: no click at either end.
    EXPECT_LT(std::fabs(wave.front()), 0.01f);
    EXPECT_LT(std::fabs(wave.back()), 0.01f);
    EXPECT_TRUE(seen.insert(wave).second) << "sounds the same as another";

    std::vector<uint8_t> ogg;
    ASSERT_TRUE(EncodeSoundOgg(s, ogg));
    ASSERT_GT(ogg.size(), 64u);
    EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
    // The first Ogg page has a 27-byte header and one segment length, then the Vorbis packet type
    // at offset 28, so the codec name starts at 29. The size check above keeps these ranges valid.
    EXPECT_EQ(std::string(ogg.begin() + 29, ogg.begin() + 35), "vorbis");
    EXPECT_LT(ogg.size(), 16u * 1024u);  // tiny files
  }
}

TEST(HospitalSoundsTest, VoicesRiseOnSuccessFallOnFailureAndKeepTheirRange) {
  const std::vector<Sound> sounds = HospitalSounds();
  const char* characters[] = {"Boy", "Woman", "Arab", "Grandpa"};  // highest first
  // Carries each voice's starting pitch to the next round, so the order of the list is part of the
  // test. The huge first value lets the first voice pass.
  double previous = 1e9;
  for (const char* who : characters) {
    SCOPED_TRACE(who);
    const Sound* yay = Find(sounds, std::string("Media/Audio/PatientSuccess_") + who + "1.ogg");
    const Sound* aww = Find(sounds, std::string("Media/Audio/PatientFailed_") + who + "1.ogg");
    ASSERT_NE(yay, nullptr);
    ASSERT_NE(aww, nullptr);
    const auto up = SynthesiseSound(*yay);
    const auto down = SynthesiseSound(*aww);
    // Compares the pitch a fifth of the way in with that at four fifths. A start of 200 Hz must
    // end above 230 Hz, and on failure a start of 230 Hz must end below 200 Hz.
    EXPECT_GT(PitchAt(up[0], yay->rate, 0.8), PitchAt(up[0], yay->rate, 0.2) * 1.15);
    EXPECT_LT(PitchAt(down[0], aww->rate, 0.8), PitchAt(down[0], aww->rate, 0.2) / 1.15);
    const double start = PitchAt(up[0], yay->rate, 0.2);
    EXPECT_LT(start, previous);
    previous = start;
  }
}
