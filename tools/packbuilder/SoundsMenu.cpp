#include "SoundsMenu.h"

#include <cmath>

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

}  // namespace

std::vector<Sound> MenuSounds() {
  return {
      {"Media/Audio/MenuTick.ogg", 1, kRate, long(0.045 * kRate), SynthTick},
      {"Media/Audio/MenuSelect.ogg", 1, kRate, long(0.4 * kRate), SynthSelect},
  };
}
