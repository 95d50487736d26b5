#include "SoundsMusic.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = 22050;

// Equal temperament from A4 = 440 Hz; 0 is A4.
double Pitch(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A soft plucked note: a sine with a little octave, a short attack, an
// exponential decay and a release that reaches silence at its end. pan is
// -1 (left) .. 1 (right).
void AddNote(std::vector<std::vector<float>>& s, int rate, double start, double length, int pitch,
             double amplitude, double pan, double decay) {
  const long frames = long(s[0].size());
  const long first = long(start * rate);
  const long count = long(length * rate);
  const long attack = long(0.012 * rate);
  const long release = long(0.06 * rate);
  const double frequency = Pitch(pitch);
  const double left = amplitude * std::sqrt((1.0 - pan) / 2.0);
  const double right = amplitude * std::sqrt((1.0 + pan) / 2.0);
  for (long i = 0; i < count && first + i < frames; ++i) {
    const double t = double(i) / rate;
    double env = std::exp(-t * decay);
    if (i < attack) env *= double(i) / attack;
    if (count - 1 - i < release) env *= double(count - 1 - i) / release;
    const double wave =
        std::sin(kTwoPi * frequency * t) + 0.25 * std::sin(2 * kTwoPi * frequency * t);
    s[0][size_t(first + i)] += float(left * env * wave);
    s[1][size_t(first + i)] += float(right * env * wave);
  }
}

// Chords as semitones from A4, one per bar, played as a bass note, a broken
// chord and a melody line over beats of beat seconds. Every note ends inside
// the loop, so its end joins its start without a click.
struct Bar {
  int bass;
  int chord[3];
  int melody[4];  // one per beat; 99 rests
};

void PlayBars(std::vector<std::vector<float>>& s, int rate, const Bar* bars, int barCount,
              double beat) {
  for (int b = 0; b < barCount; ++b) {
    const double barStart = b * 4 * beat;
    AddNote(s, rate, barStart, 4 * beat, bars[b].bass, 0.38, -0.3, 0.8);
    for (int e = 0; e < 8; ++e) {
      const int note = bars[b].chord[(e % 4 == 3) ? 1 : e % 4 % 3];
      AddNote(s, rate, barStart + e * beat / 2, beat / 2, note, 0.14, 0.4 - 0.1 * (e % 3), 3.0);
    }
    for (int q = 0; q < 4; ++q) {
      if (bars[b].melody[q] == 99) continue;
      AddNote(s, rate, barStart + q * beat, beat, bars[b].melody[q], 0.22, 0.15, 2.0);
    }
  }
  // A last short fade keeps the loop's joint quiet.
  const long frames = long(s[0].size());
  const long fade = std::min<long>(long(0.02 * rate), frames);
  for (auto& channel : s) {
    for (long i = 0; i < fade; ++i) channel[size_t(frames - 1 - i)] *= float(i) / float(fade);
  }
}

// The menus: C major, I-vi-IV-V, 96 beats a minute, four bars (10 s).
void SynthMainMenu(std::vector<std::vector<float>>& s, int rate) {
  static const Bar bars[] = {
      {-21, {-9, -5, -2}, {3, 7, 5, 3}},     // C
      {-24, {-12, -9, -5}, {0, 3, 99, 0}},   // Am
      {-28, {-16, -12, -9}, {-2, 0, 3, 5}},  // F
      {-26, {-14, -10, -7}, {7, 5, 2, 99}},  // G
  };
  PlayBars(s, rate, bars, 4, 60.0 / 96.0);
}

// The workshop: F-C-G-C, brighter and quicker, 120 beats a minute (8 s).
void SynthWorkshop(std::vector<std::vector<float>>& s, int rate) {
  static const Bar bars[] = {
      {-28, {-16, -12, -9}, {8, 12, 8, 3}},   // F
      {-21, {-9, -5, -2}, {7, 3, 7, 10}},     // C
      {-26, {-14, -10, -7}, {10, 8, 5, 99}},  // G
      {-21, {-9, -5, -2}, {3, 99, 0, 99}},    // C
  };
  PlayBars(s, rate, bars, 4, 0.5);
}

}  // namespace

std::vector<Sound> MusicSounds() {
  return {
      {"Media/Audio/mainMenu.ogg", 2, kRate, 10L * kRate, SynthMainMenu},
      {"Media/Audio/workshop.ogg", 2, kRate, 8L * kRate, SynthWorkshop},
  };
}
