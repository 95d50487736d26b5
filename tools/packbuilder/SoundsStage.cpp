#include "SoundsStage.h"

#include <cmath>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

long FramesFor(double seconds) { return long(std::ceil(seconds * kRate)); }

// Equal temperament from A4 = 440 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Noise smoothed by a one-pole low-pass whose cut-off glides from one
// frequency to another, swelling in and out over the whole sound: moving air.
void AddAir(std::vector<float>& out, uint32_t seed, double from, double to, double amplitude) {
  WhiteNoise noise{seed};
  double smooth = 0.0, smoother = 0.0;
  const double length = double(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double x = double(i) / length;
    const double cut = from * std::pow(to / from, x);
    const double a = 1.0 - std::exp(-2.0 * kPi * cut / kRate);
    smooth += a * (noise.Next() - smooth);
    smoother += a * (smooth - smoother);
    const double swell = std::sin(kPi * x);
    out[i] += float(amplitude * (smooth - smoother) * swell * swell);
  }
}

// A wooden tick: a short knock of two partials and a breath of noise.
void AddTick(std::vector<float>& out, double start, double frequency, uint32_t seed) {
  WhiteNoise noise{seed};
  const long first = long(start * kRate);
  const long length = long(0.09 * kRate);
  for (long i = 0; i < length && first + i < long(out.size()); ++i) {
    const double t = double(i) / kRate;
    const double knock =
        std::sin(kSynthTwoPi * frequency * t) + 0.4 * std::sin(kSynthTwoPi * frequency * 2.7 * t);
    const double env = std::exp(-t * 70.0) * (i < 20 ? i / 20.0 : 1.0);
    out[size_t(first + i)] += float(env * (0.6 * knock + 0.25 * noise.Next() * std::exp(-t * 200)));
  }
}

// Notes of a chord or run, each given in semitones from A4 with its start.
void AddRun(std::vector<float>& out, const int* notes, int count, double start, double step,
            double length, double amplitude) {
  for (int i = 0; i < count; ++i) {
    AddSoftNote(out, kRate, start + i * step, length, Note(notes[i]), amplitude, 4.0, 0.0);
  }
}

// The shell lifts: air rising, C5 E5 G5 C6 climbing.
void SynthUncover(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddAir(out, 0x5e110001u, 300.0, 3200.0, 3.0);
  static const int kUp[] = {3, 7, 10, 15};
  AddRun(out, kUp, 4, 0.25, 0.16, 0.6, 0.35);
  FinishSound(out, kRate, 0.5);
}

// The shell comes down: air falling, C6 G5 E5 C5.
void SynthCover(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddAir(out, 0x5e110002u, 3200.0, 300.0, 3.0);
  static const int kDown[] = {15, 10, 7, 3};
  AddRun(out, kDown, 4, 0.2, 0.16, 0.6, 0.35);
  FinishSound(out, kRate, 0.5);
}

// Tick at 0, tock at 0.5 s, both gone well before the end: the loop joins
// without a seam.
void SynthTimeRunningOut(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddTick(out, 0.0, 1900.0, 0x5e110003u);
  AddTick(out, 0.5, 1420.0, 0x5e110004u);
  float highest = 0.0f;
  for (float v : out) highest = std::fmax(highest, std::fabs(v));
  if (highest > 0.0f) {
    for (float& v : out) v *= 0.45f / highest;
  }
}

// G4 C5 E5, then C5 E5 G5 together: well done.
void SynthGoodGoing(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  static const int kCall[] = {-2, 3, 7};
  AddRun(out, kCall, 3, 0.0, 0.13, 0.3, 0.4);
  static const int kChord[] = {3, 7, 10};
  AddRun(out, kChord, 3, 0.4, 0.0, 0.8, 0.3);
  FinishSound(out, kRate, 0.55);
}

// The call twice as long, a trill on G5 and a high chord with sparkle.
void SynthGoodGoingExpert(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  static const int kCall[] = {-2, 3, 7, 10, 15};
  AddRun(out, kCall, 5, 0.0, 0.12, 0.3, 0.38);
  for (int i = 0; i < 6; ++i) {
    AddSoftNote(out, kRate, 0.62 + i * 0.06, 0.08, Note(i % 2 ? 12 : 10), 0.25, 10.0, 0.0);
  }
  static const int kChord[] = {3, 7, 10, 15};
  AddRun(out, kChord, 4, 1.0, 0.0, 0.8, 0.25);
  static const int kSparkle[] = {22, 27, 31, 34};
  AddRun(out, kSparkle, 4, 1.05, 0.07, 0.25, 0.08);
  FinishSound(out, kRate, 0.55);
}

}  // namespace

std::vector<Sound> StageSounds() {
  return {
      {"Media/Audio/HospitalUncover.ogg", 1, kRate, FramesFor(1.3), SynthUncover},
      {"Media/Audio/HospitalCover.ogg", 1, kRate, FramesFor(1.3), SynthCover},
      {"Media/Audio/TimeRunningOut.ogg", 1, kRate, FramesFor(1.0), SynthTimeRunningOut},
      {"Media/Audio/GoodGoing.ogg", 1, kRate, FramesFor(1.25), SynthGoodGoing},
      {"Media/Audio/GoodGoingExpert.ogg", 1, kRate, FramesFor(1.9), SynthGoodGoingExpert},
  };
}
