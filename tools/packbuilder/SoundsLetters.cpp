#include "SoundsLetters.h"

#include <cmath>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

long FramesFor(double seconds) { return long(std::ceil(seconds * kRate)); }

// One pole of a low-pass at cut-off frequency: the share of the way the
// output moves toward the input each sample.
double PoleFor(double cut) { return 1.0 - std::exp(-2.0 * kPi * cut / kRate); }

// A crinkle of paper: noise through a band that jumps about, in quick
// crackles under a sharp swell.
void AddCrinkle(std::vector<float>& out, double start, double length, uint32_t seed,
                double amplitude) {
  WhiteNoise noise{seed};
  WhiteNoise crackle{seed ^ 0x9e3779b9u};
  const long first = long(start * kRate), count = long(length * kRate);
  double low = 0.0, lower = 0.0, gate = 0.0;
  for (long i = 0; i < count && first + i < long(out.size()); ++i) {
    const double x = double(i) / double(count);
    // The crackle: a new loudness every few milliseconds.
    if (i % 60 == 0) gate = 0.3 + 0.7 * std::fabs(crackle.Next());
    const double n = noise.Next();
    low += PoleFor(5200.0) * (n - low);
    lower += PoleFor(900.0) * (low - lower);
    const double env = std::sin(kPi * std::pow(x, 0.35)) * (1.0 - x);
    out[size_t(first + i)] += float(amplitude * gate * env * (low - lower));
  }
}

// The letter: unfolded in three crinkles, then a chime of G5 and C6.
void SynthLetter(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddCrinkle(out, 0.00, 0.16, 0x1e77e201u, 1.0);
  AddCrinkle(out, 0.14, 0.12, 0x1e77e202u, 0.8);
  AddCrinkle(out, 0.30, 0.20, 0x1e77e203u, 0.9);
  AddSoftNote(out, kRate, 0.50, 0.80, 783.99, 0.35, 3.5, 0.0);
  AddSoftNote(out, kRate, 0.66, 0.90, 1046.50, 0.35, 3.0, 0.0);
  FinishSound(out, kRate, 0.7);
}

// Filters noise into out as a closed ring: the filters run over the ring
// twice and keep the second pass, so their state at the end leads into the
// start and the loop has no seam.
void AddRingNoise(std::vector<float>& out, uint32_t seed, double highCut, double lowCut,
                  double amplitude) {
  const size_t n = out.size();
  std::vector<double> source(n);
  WhiteNoise noise{seed};
  for (double& v : source) v = noise.Next();
  double low = 0.0, lower = 0.0;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      low += PoleFor(highCut) * (source[i] - low);
      lower += PoleFor(lowCut) * (low - lower);
      if (pass == 1) out[i] += float(amplitude * (low - lower));
    }
  }
}

// A drop on the pavement: a tiny ping that dies within a few milliseconds,
// laid into the ring so that one near the end carries on at the start.
void AddDrop(std::vector<float>& out, long at, double frequency, double amplitude) {
  const long length = long(0.03 * kRate);
  const long n = long(out.size());
  for (long i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    const double env = std::exp(-t * 260.0) * (i < 8 ? i / 8.0 : 1.0);
    out[size_t((at + i) % n)] +=
        float(amplitude * env * std::sin(2.0 * kPi * frequency * t * (1.0 - 2.0 * t)));
  }
}

void SynthRainLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddRingNoise(out, 0x4a1e0001u, 7000.0, 1500.0, 1.0);  // the hiss of rain
  AddRingNoise(out, 0x4a1e0002u, 500.0, 60.0, 1.6);     // the rush of water
  WhiteNoise pick{0x4a1e0003u};
  const long n = long(out.size());
  for (int i = 0; i < 240; ++i) {
    const long at = long((pick.Next() * 0.5 + 0.5) * double(n - 1));
    AddDrop(out, at, 1800.0 + 2600.0 * (pick.Next() * 0.5 + 0.5),
            0.15 + 0.25 * (pick.Next() * 0.5 + 0.5));
  }
  // Only scaled: a fade at the end would be heard at every turn.
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  if (peak > 0.0f) {
    for (float& v : out) v *= 0.5f / peak;
  }
}

}  // namespace

std::vector<Sound> LetterSounds() {
  return {
      {"Media/Audio/Letter.ogg", 1, kRate, FramesFor(1.6), SynthLetter},
      {"Media/Audio/RainLoop.ogg", 1, kRate, FramesFor(3.0), SynthRainLoop},
  };
}
