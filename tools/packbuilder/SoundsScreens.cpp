#include "SoundsScreens.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = 22050;
constexpr int kTicks = 6;
constexpr long kTickFrames = 2205;  // 0.1 s: the loop is a whole number of ticks

// Equal-tempered pitch, in semitones from A4.
double Pitch(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A brass-like note: a few harmonics whose upper ones open up as it swells,
// a slow vibrato, an optional downward bend, faded in and out.
void AddBrass(std::vector<float>& s, int rate, double start, double length, double frequency,
              double amplitude, double vibrato, double bend) {
  const long first = long(start * rate);
  const long count = long(length * rate);
  double phase = 0.0;
  for (long i = 0; i < count && first + i < long(s.size()); ++i) {
    const double t = double(i) / rate;
    const double x = t / length;
    const double f =
        frequency * (1.0 - bend * x * x) * (1.0 + vibrato * std::sin(kTwoPi * 5.5 * t));
    phase += kTwoPi * f / rate;
    const double open = std::min(1.0, t / 0.08);
    double wave = 0.0;
    for (int n = 1; n <= 5; ++n) wave += std::sin(n * phase) * std::pow(0.55 * open, n - 1) / n;
    const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.12);
    s[size_t(first + i)] += float(amplitude * std::max(0.0, env) * wave);
  }
}

// A plucked, bell-ish note: a sine and its octave with an exponential decay.
void AddPluck(std::vector<float>& s, int rate, double start, double length, double frequency,
              double amplitude, double decay) {
  const long first = long(start * rate);
  const long count = long(length * rate);
  for (long i = 0; i < count && first + i < long(s.size()); ++i) {
    const double t = double(i) / rate;
    const double env =
        std::exp(-t * decay) * std::min(1.0, t / 0.004) * std::min(1.0, (length - t) / 0.02);
    const double wave = std::sin(kTwoPi * frequency * t) +
                        0.35 * std::sin(kTwoPi * 2 * frequency * t) +
                        0.1 * std::sin(kTwoPi * 3 * frequency * t);
    s[size_t(first + i)] += float(amplitude * std::max(0.0, env) * wave);
  }
}

// Scales the sound so its loudest sample reaches peak.
void Normalise(std::vector<float>& s, double peak) {
  float most = 0.0f;
  for (float v : s) most = std::max(most, std::fabs(v));
  if (most <= 0.0f) return;
  const float k = float(peak / most);
  for (float& v : s) v *= k;
}

// Six short wooden ticks, the third and sixth a little higher; each is
// silent well before the next begins, so the loop has no seam.
void SynthScoreCount(std::vector<std::vector<float>>& s, int rate) {
  for (int tick = 0; tick < kTicks; ++tick) {
    const double start = double(tick * kTickFrames) / rate;
    const double f = tick % 3 == 2 ? 1568.0 : 1175.0;
    AddPluck(s[0], rate, start, 0.06, f, 0.5, 70.0);
    AddPluck(s[0], rate, start, 0.03, f * 2.5, 0.12, 140.0);
  }
  Normalise(s[0], 0.6);
}

// Wah, wah, wah, waaah: four falling notes, the last one bending down.
void SynthLose(std::vector<std::vector<float>>& s, int rate) {
  const int notes[4] = {-2, -3, -4, -5};  // G4, F#4, F4, E4
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    AddBrass(s[0], rate, i * 0.42, last ? 0.95 : 0.38, Pitch(notes[i]) / 2, 0.5,
             last ? 0.012 : 0.004, last ? 0.06 : 0.0);
  }
  Normalise(s[0], 0.75);
}

// C5 E5 G5 C6 up, then the chord held.
void SynthWin(std::vector<std::vector<float>>& s, int rate) {
  const int notes[4] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i) AddPluck(s[0], rate, i * 0.11, 0.5, Pitch(notes[i]), 0.45, 5.0);
  for (int n : notes) AddBrass(s[0], rate, 0.46, 1.1, Pitch(n), 0.18, 0.004, 0.0);
  Normalise(s[0], 0.8);
}

// A fanfare: the arpeggio twice as bright, a trill on top, the big chord,
// and high bells sparkling over it.
void SynthWinExpert(std::vector<std::vector<float>>& s, int rate) {
  const int run[6] = {3, 7, 10, 15, 19, 22};
  for (int i = 0; i < 6; ++i) AddPluck(s[0], rate, i * 0.09, 0.45, Pitch(run[i]), 0.4, 5.0);
  for (int i = 0; i < 8; ++i) {
    AddPluck(s[0], rate, 0.56 + i * 0.06, 0.12, Pitch(i % 2 ? 27 : 29), 0.25, 14.0);
  }
  for (int n : {3, 10, 15, 19}) AddBrass(s[0], rate, 1.05, 1.5, Pitch(n), 0.16, 0.005, 0.0);
  for (int i = 0; i < 6; ++i) {
    AddPluck(s[0], rate, 1.1 + i * 0.17, 0.6, Pitch(34 + (i * 5) % 12), 0.12, 4.0);
  }
  Normalise(s[0], 0.8);
}

}  // namespace

std::vector<Sound> ScreenSounds() {
  return {
      {"Media/Audio/ScoreCount.ogg", 1, kRate, kTicks * kTickFrames, SynthScoreCount},
      {"Media/Audio/EndLevelLose.ogg", 1, kRate, long(2.3 * kRate), SynthLose},
      {"Media/Audio/EndLevelWin.ogg", 1, kRate, long(1.6 * kRate), SynthWin},
      {"Media/Audio/EndLevelWinExpert.ogg", 1, kRate, long(2.6 * kRate), SynthWinExpert},
  };
}
