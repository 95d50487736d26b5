#include "SoundsMusic.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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

// The hospitals' music: each its own four chords, melody and tempo, in C
// major; the stress version plays them faster over a ticking pulse.
struct HospitalTune {
  Bar bars[4];
  double bpm;
};

// Chords as in the menus' tune: C, Am, F, G, Dm and Em.
constexpr int kC[3] = {-9, -5, -2}, kAm[3] = {-12, -9, -5}, kF[3] = {-16, -12, -9},
              kG[3] = {-14, -10, -7}, kDm[3] = {-7, -4, 0}, kEm[3] = {-5, -2, 2};
constexpr int kBassC = -21, kBassAm = -24, kBassF = -28, kBassG = -26, kBassDm = -31, kBassEm = -29;

Bar MakeBar(int bass, const int (&chord)[3], int m0, int m1, int m2, int m3) {
  return {bass, {chord[0], chord[1], chord[2]}, {m0, m1, m2, m3}};
}

const HospitalTune& Tune(int hospital) {
  static const HospitalTune kTunes[7] = {
      // The meadow clinic: I-V-vi-IV, easy going.
      {{MakeBar(kBassC, kC, 7, 10, 7, 3), MakeBar(kBassG, kG, 5, 2, 99, 5),
        MakeBar(kBassAm, kAm, 3, 7, 3, 0), MakeBar(kBassF, kF, 8, 7, 5, 99)},
       104},
      // The harbour: swaying IV-V-iii-vi.
      {{MakeBar(kBassF, kF, 3, 8, 99, 12), MakeBar(kBassG, kG, 10, 7, 5, 99),
        MakeBar(kBassEm, kEm, 7, 10, 14, 10), MakeBar(kBassAm, kAm, 12, 99, 7, 3)},
       96},
      // The riverside: vi-IV-I-V.
      {{MakeBar(kBassAm, kAm, 0, 3, 7, 3), MakeBar(kBassF, kF, 8, 99, 5, 3),
        MakeBar(kBassC, kC, 3, 7, 10, 7), MakeBar(kBassG, kG, 5, 99, 2, 99)},
       110},
      // The hill: I-iii-IV-V, climbing.
      {{MakeBar(kBassC, kC, 3, 5, 7, 99), MakeBar(kBassEm, kEm, 7, 10, 7, 5),
        MakeBar(kBassF, kF, 8, 12, 8, 5), MakeBar(kBassG, kG, 10, 99, 14, 99)},
       100},
      // Northgate: ii-V-I-vi.
      {{MakeBar(kBassDm, kDm, 5, 8, 12, 8), MakeBar(kBassG, kG, 7, 5, 2, 99),
        MakeBar(kBassC, kC, 3, 99, 7, 10), MakeBar(kBassAm, kAm, 12, 7, 3, 99)},
       112},
      // The lake: IV-vi-V-I.
      {{MakeBar(kBassF, kF, 12, 99, 8, 5), MakeBar(kBassAm, kAm, 7, 3, 0, 3),
        MakeBar(kBassG, kG, 2, 5, 10, 99), MakeBar(kBassC, kC, 7, 99, 3, 99)},
       98},
      // The city: vi-V-IV-V, brisk.
      {{MakeBar(kBassAm, kAm, 12, 10, 7, 10), MakeBar(kBassG, kG, 14, 99, 10, 7),
        MakeBar(kBassF, kF, 8, 12, 15, 12), MakeBar(kBassG, kG, 10, 99, 14, 99)},
       118},
  };
  return kTunes[hospital];
}

double BeatOf(int hospital, bool stress) {
  return 60.0 / Tune(hospital).bpm * (stress ? 0.72 : 1.0);
}

// A soft closed tick on every eighth, louder on the beat: the clock running.
void AddPulse(std::vector<std::vector<float>>& s, int rate, double beat) {
  const long frames = long(s[0].size());
  uint32_t noise = 0x71c4a5e1u;
  const long tick = long(0.03 * rate);
  for (long start = 0, n = 0; start + tick < frames; ++n, start = long(n * beat / 2 * rate)) {
    const double level = n % 2 == 0 ? 0.09 : 0.05;
    for (long i = 0; i < tick; ++i) {
      noise = noise * 1664525u + 1013904223u;
      const double white = double(noise >> 8) / double(1u << 24) * 2.0 - 1.0;
      // A millisecond's rise: the loop's first sample stays silent.
      const double rise = std::min(1.0, double(i) / (0.001 * rate));
      const double env = rise * std::exp(-double(i) / rate * 160.0);
      const float v = float(level * env * white);
      s[0][size_t(start + i)] += v;
      s[1][size_t(start + i)] += v;
    }
  }
}

template <int Hospital, bool Stress>
void SynthHospital(std::vector<std::vector<float>>& s, int rate) {
  const double beat = BeatOf(Hospital, Stress);
  if (Stress) AddPulse(s, rate, beat);
  PlayBars(s, rate, Tune(Hospital).bars, 4, beat);
}

// Four bars of four beats, to the sample.
long LoopFrames(int hospital, bool stress) {
  return long(16.0 * BeatOf(hospital, stress) * kRate + 0.5);
}

template <int... H>
std::vector<Sound> MakeHospitalMusic(std::integer_sequence<int, H...>) {
  std::vector<Sound> all;
  (all.push_back({"Media/Audio/hospital" + std::to_string(H + 1) + ".ogg", 2, kRate,
                  LoopFrames(H, false), SynthHospital<H, false>}),
   ...);
  (all.push_back({"Media/Audio/stressHospital" + std::to_string(H + 1) + ".ogg", 2, kRate,
                  LoopFrames(H, true), SynthHospital<H, true>}),
   ...);
  return all;
}

}  // namespace

std::vector<Sound> HospitalMusicSounds() {
  return MakeHospitalMusic(std::make_integer_sequence<int, 7>());
}

std::vector<Sound> MusicSounds() {
  return {
      {"Media/Audio/mainMenu.ogg", 2, kRate, 10L * kRate, SynthMainMenu},
      {"Media/Audio/workshop.ogg", 2, kRate, 8L * kRate, SynthWorkshop},
  };
}
