// The sound service against other OpenAL devices: none at all, and the
// wave-file writer, whose recording shows what was played. OpenAL Soft picks
// its backend once per process, so each of these needs a process of its own
// (as ctest runs them).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "AudioTestUtil.h"
#include "TestFolders.h"
#include "audio/kaSound.h"

namespace {

bool HasProcessToItself() { return ::testing::UnitTest::GetInstance()->test_to_run_count() == 1; }

#define REQUIRE_OWN_PROCESS()                               \
  if (!HasProcessToItself())                                \
  GTEST_SKIP() << "picks the OpenAL backend: run it alone " \
                  "(ctest does)"

struct Wave {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;  // interleaved
  size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
  int16_t At(size_t frame, int channel) const {
    return samples[frame * size_t(channels) + size_t(channel)];
  }
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

// 16-bit PCM WAV; the data chunk is read to the end of the file when its
// size was never written.
bool ReadWave(const std::string& path, Wave& wave) {
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
  int bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    size_t size = Le(b, at + 4, 4);
    const size_t body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      wave.channels = int(Le(b, body + 2, 2));
      wave.rate = int(Le(b, body + 4, 4));
      bits = int(Le(b, body + 14, 2));
    } else if (id == "data") {
      if (size == 0 || body + size > b.size()) size = b.size() - body;
      wave.samples.resize(size / 2);
      for (size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = int16_t(Le(b, body + 2 * i, 2));
      }
      return bits == 16 && wave.channels > 0;
    }
    at = body + size + (size & 1);
  }
  return false;
}

// Runs play() on a service whose device writes to a WAV file; the file is
// complete once the service is gone.
bool RecordWave(const std::string& channels, const std::function<void(kaSound&)>& play,
                Wave& wave) {
  const std::string folder = MakeTestFolder("wave");
  const std::string output = folder + "/out.wav";
  const std::string config = folder + "/alsoft.conf";
  if (!WriteTestFile(config, "[general]\nchannels=" + channels +
                                 "\nsample-type=int16\nfrequency=22050\n[wave]\nfile=" + output +
                                 "\n")) {
    return false;
  }
  setenv("ALSOFT_CONF", config.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  {
    kaSound sound;
    if (!sound.Init()) return false;
    play(sound);
  }
  return ReadWave(output, wave);
}

bool Silent(const Wave& wave, size_t frame, int threshold) {
  for (int c = 0; c < wave.channels; ++c) {
    if (std::abs(int(wave.At(frame, c))) >= threshold) return false;
  }
  return true;
}

// First and one past the last frame that is not silent.
std::pair<size_t, size_t> SoundingSpan(const Wave& wave, int threshold) {
  size_t first = 0;
  size_t end = wave.Frames();
  while (first < end && Silent(wave, first, threshold)) ++first;
  while (end > first && Silent(wave, end - 1, threshold)) --end;
  return {first, end};
}

void PlayToEnd(kaSound& sound, const wchar_t* file) {
  unsigned int source = sound.Load(file);
  ASSERT_NE(source, 0u);
  ASSERT_TRUE(sound.Play(source, false));
  EXPECT_TRUE(WaitFor([&] { return !sound.IsPlaying(source); }, 3000));
  SleepMs(100);
}

TEST(SoundNoDevice, InitFailsSoTheGameGoesSilent) {
  REQUIRE_OWN_PROCESS();
  setenv("ALSOFT_DRIVERS", "none", 1);  // no backend at all
  ASSERT_NE(GetEngine(), nullptr);
  kaSound sound;
  EXPECT_FALSE(sound.Init());
  EXPECT_EQ(sound.Load(L"Media/Audio/test_tone.ogg"), 0u);
  EXPECT_FALSE(sound.Play(0, false));
  EXPECT_EQ(sound.GetMasterVolume(), 0.0f);
}

TEST(SoundWaveOutput, ToneComesOutAt440Hz) {
  REQUIRE_OWN_PROCESS();
  ASSERT_NE(GetEngine(), nullptr);
  Wave wave;
  ASSERT_TRUE(RecordWave(
      "stereo", [](kaSound& sound) { PlayToEnd(sound, L"Media/Audio/test_tone.ogg"); }, wave));
  ASSERT_EQ(wave.rate, 22050);
  ASSERT_EQ(wave.channels, 2);
  const auto [first, end] = SoundingSpan(wave, 300);
  ASSERT_LT(first, end) << "nothing but silence in " << wave.Frames() << " frames";
  const double seconds = double(end - first) / wave.rate;
  EXPECT_NEAR(seconds, 1.0, 0.05);
  int peak = 0;
  int crossings = 0;
  for (size_t i = first + 1; i < end; ++i) {
    peak = std::max(peak, std::abs(int(wave.At(i, 0))));
    if ((wave.At(i - 1, 0) < 0) != (wave.At(i, 0) < 0)) ++crossings;
  }
  EXPECT_GT(peak, 4000);
  EXPECT_NEAR(crossings / seconds, 880.0, 30.0);  // two per period
}

TEST(SoundWaveOutput, ShortLoopPlaysWithoutGaps) {
  REQUIRE_OWN_PROCESS();
  ASSERT_NE(GetEngine(), nullptr);
  Wave wave;
  ASSERT_TRUE(RecordWave(
      "stereo",
      [](kaSound& sound) {
        unsigned int source = sound.Load(L"Media/Audio/test_loop.ogg");
        ASSERT_NE(source, 0u);
        ASSERT_TRUE(sound.Play(source, true));
        SleepMs(1500);  // five times round
        sound.Release(source);
        SleepMs(100);
      },
      wave));
  const auto [first, end] = SoundingSpan(wave, 300);
  ASSERT_LT(first, end);
  EXPECT_GT(double(end - first) / wave.rate, 1.3);
  size_t run = 0;
  size_t longest = 0;
  for (size_t i = first; i < end; ++i) {
    run = Silent(wave, i, 300) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LE(longest, 3u) << "a silent gap of " << longest << " frames";
}

TEST(SoundWaveOutput, SurroundCentreStaysInTheCentre) {
  REQUIRE_OWN_PROCESS();
  ASSERT_NE(GetEngine(), nullptr);
  Wave wave;
  ASSERT_TRUE(RecordWave(
      "surround51", [](kaSound& sound) { PlayToEnd(sound, L"Media/Audio/test_surround.ogg"); },
      wave));
  ASSERT_EQ(wave.channels, 6);
  double energy[6] = {};
  for (size_t i = 0; i < wave.Frames(); ++i) {
    for (int c = 0; c < 6; ++c) energy[c] += double(wave.At(i, c)) * wave.At(i, c);
  }
  // Output order: front left, front right, centre, low frequency, side left,
  // side right. This OpenAL's 5.1 panning renders a front-centre channel on
  // the two front speakers alike (its centre speaker stays unused), so the
  // centre tone must come out evenly on both and nowhere else; a channel
  // read in the wrong order would lean to one side or go to the back.
  const double front = energy[0] + energy[1];
  ASSERT_GT(front, 1e9) << "no tone at the front";
  EXPECT_NEAR(energy[0] / energy[1], 1.0, 0.1);
  for (int c : {2, 3, 4, 5}) EXPECT_LT(energy[c], front / 1000) << "channel " << c;
}

}  // namespace
