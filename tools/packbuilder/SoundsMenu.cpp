#include "SoundsMenu.h"

#include <algorithm>
#include <cmath>

#include "WhiteNoise.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = 22050;

// A sine with a quick attack, an exponential decay and a short fade that
// reaches silence by its end.
void AddTone(std::vector<float>& s, int rate, double start, double length, double frequency,
             double amplitude, double decay) {
  const long first = long(start * rate);
  const long count = long(length * rate);
  const long attack = long(0.003 * rate) + 1;
  const long fade = long(0.01 * rate) + 1;
  for (long i = 0; i < count && first + i < long(s.size()); ++i) {
    const double t = double(i) / rate;
    double env = std::exp(-t * decay);
    if (i < attack) env *= double(i) / attack;
    if (count - 1 - i < fade) env *= double(count - 1 - i) / fade;
    const double wave =
        std::sin(kTwoPi * frequency * t) + 0.2 * std::sin(2 * kTwoPi * frequency * t);
    s[size_t(first + i)] += float(amplitude * env * wave);
  }
}

void SynthTick(std::vector<std::vector<float>>& s, int rate) {
  AddTone(s[0], rate, 0.0, 0.045, 1760.0, 0.35, 90.0);
  AddTone(s[0], rate, 0.0, 0.045, 2637.0, 0.12, 140.0);
}

void SynthSelect(std::vector<std::vector<float>>& s, int rate) {
  // E6 then B6, a rising fifth.
  AddTone(s[0], rate, 0.0, 0.25, 1318.5, 0.38, 12.0);
  AddTone(s[0], rate, 0.09, 0.31, 1975.5, 0.32, 9.0);
}

// Air past the ear: noise through a one-pole low-pass whose cut-off glides
// from one frequency to another (logarithmically), under an envelope that
// rises to its peak at share peak of the length and falls away to silence.
void AddSwish(std::vector<float>& s, int rate, uint32_t seed, double from, double to, double peak,
              double amplitude) {
  WhiteNoise noise{seed};
  double low = 0.0, lower = 0.0;
  const double n = double(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const double x = double(i) / n;
    const double cutoff = from * std::pow(to / from, x);
    const double k = 1.0 - std::exp(-kTwoPi * cutoff / rate);
    low += k * (noise.Next() - low);
    lower += k * (low - lower);
    const double env = x < peak ? std::sin(0.5 * M_PI * x / peak)
                                : std::pow(std::cos(0.5 * M_PI * (x - peak) / (1.0 - peak)), 2.0);
    s[i] += float(amplitude * env * (low - 0.6 * lower));
  }
}

// A sine gliding from one pitch to another, fading out over its length.
void AddGlide(std::vector<float>& s, int rate, double from, double to, double amplitude) {
  double phase = 0.0;
  const double n = double(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const double x = double(i) / n;
    phase += kTwoPi * (from + (to - from) * x) / rate;
    const double env = std::min(1.0, x * 40.0) * std::pow(1.0 - x, 2.0);
    s[i] += float(amplitude * env * std::sin(phase));
  }
}

// A button darting in: a short rising swish with a light upward chirp.
void SynthButtonFlyIn(std::vector<std::vector<float>>& s, int rate) {
  AddSwish(s[0], rate, 0x51a3u, 700.0, 5200.0, 0.65, 1.6);
  AddGlide(s[0], rate, 520.0, 980.0, 0.10);
}

// A button darting off: the swish falling away.
void SynthButtonFlyOut(std::vector<std::vector<float>>& s, int rate) {
  AddSwish(s[0], rate, 0x7e21u, 4800.0, 600.0, 0.3, 1.6);
  AddGlide(s[0], rate, 900.0, 480.0, 0.08);
}

// A panel sliding away: a longer, darker falling swish.
void SynthWindowFlyOut(std::vector<std::vector<float>>& s, int rate) {
  AddSwish(s[0], rate, 0x2b9du, 3000.0, 260.0, 0.35, 1.9);
}

}  // namespace

std::vector<Sound> MenuSounds() {
  return {
      {"Media/Audio/MenuTick.ogg", 1, kRate, long(0.045 * kRate), SynthTick},
      {"Media/Audio/MenuSelect.ogg", 1, kRate, long(0.4 * kRate), SynthSelect},
      {"Media/Audio/MenuButtonFlyIn.ogg", 1, kRate, long(0.2 * kRate), SynthButtonFlyIn},
      {"Media/Audio/MenuButtonFlyOut.ogg", 1, kRate, long(0.2 * kRate), SynthButtonFlyOut},
      {"Media/Audio/MenuWindowFlyOut.ogg", 1, kRate, long(0.55 * kRate), SynthWindowFlyOut},
  };
}
