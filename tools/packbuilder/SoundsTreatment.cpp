#include "SoundsTreatment.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr int kRate = 22050;

long Frames(double seconds) { return long(std::ceil(seconds * kRate)); }

// 0 outside [start, start + length], a raised-cosine hump inside it.
double Hump(double t, double start, double length) {
  if (t < start || t > start + length || length <= 0.0) return 0.0;
  return 0.5 - 0.5 * std::cos(kSynthTwoPi * (t - start) / length);
}

// A tone gliding from one frequency to another (exponentially) over
// [start, start + length], with a few harmonics of the given strength (0: a
// sine), shaped by a hump, or by a decay from a quick attack when decay > 0.
void AddGlide(std::vector<float>& out, double start, double length, double from, double to,
              double amplitude, double harmonics, double decay) {
  const long first = long(start * kRate);
  const long count = long(length * kRate);
  double phase = 0.0;
  for (long i = 0; i < count && first + i < long(out.size()); ++i) {
    const double x = double(i) / double(count);
    const double t = double(i) / kRate;
    phase += kSynthTwoPi * from * std::pow(to / from, x) / kRate;
    double env = decay > 0.0 ? std::exp(-t * decay) * std::fmin(1.0, t / 0.003)
                             : 0.5 - 0.5 * std::cos(kSynthTwoPi * x);
    // Always silent at the very end.
    env *= std::fmin(1.0, double(count - i) / (0.004 * kRate));
    double wave = std::sin(phase);
    for (int k = 2; k <= 5; ++k) wave += harmonics / k * std::sin(k * phase);
    out[size_t(first + i)] += float(amplitude * env * wave);
  }
}

// Noise through a one-pole filter (brightness 0 dark .. 1 bright), shaped
// by a hump over [start, start + length].
void AddHiss(std::vector<float>& out, uint32_t seed, double start, double length, double brightness,
             double amplitude) {
  WhiteNoise noise{seed};
  double low = 0.0;
  const double k = 0.02 + 0.9 * (1.0 - brightness);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double white = noise.Next();
    low += (1.0 - k) * (white - low);
    // Bright noise keeps what the low-pass takes away.
    const double sample = brightness > 0.5 ? white - low : low;
    out[i] += float(amplitude * Hump(t, start, length) * sample);
  }
}

// A hard metallic tick at a time: two inharmonic partials dying at once.
void AddTick(std::vector<float>& out, double at, double frequency, double amplitude) {
  const long first = long(at * kRate);
  for (long i = 0; first + i < long(out.size()) && i < long(0.05 * kRate); ++i) {
    const double t = double(i) / kRate;
    const double v =
        std::sin(kSynthTwoPi * frequency * t) + 0.6 * std::sin(kSynthTwoPi * frequency * 2.41 * t);
    out[size_t(first + i)] += float(amplitude * std::exp(-t * 160.0) * v);
  }
}

// The prescription handed over: a paper swish, then a bright two-note chime.
void SynthDelivery(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddHiss(out, 0x7e11e001u, 0.0, 0.16, 0.8, 0.6);
  AddSoftNote(out, kRate, 0.12, 0.3, 1046.5, 0.45, 9.0, 0.0);
  AddSoftNote(out, kRate, 0.22, 0.34, 1568.0, 0.5, 8.0, 0.0);
  FinishSound(out, kRate, 0.5);
}

// A machine breaks down: a zap falling in pitch, crackling sparks, the
// motor winding down and a dull clunk.
void SynthBreak(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddGlide(out, 0.0, 0.18, 2200.0, 180.0, 0.5, 0.6, 18.0);
  AddHiss(out, 0x7e11e002u, 0.0, 0.08, 0.9, 0.5);
  WhiteNoise sparks{0x7e11e003u};
  for (double at = 0.04; at < 0.55; at += 0.025 + 0.06 * at) {
    AddTick(out, at + 0.01 * sparks.Next(), 2600.0 + 900.0 * sparks.Next(), 0.25 * (1.1 - at));
  }
  AddGlide(out, 0.08, 0.7, 130.0, 28.0, 0.35, 0.9, 0.0);
  AddGlide(out, 0.74, 0.22, 95.0, 48.0, 0.9, 0.1, 16.0);
  FinishSound(out, kRate, 0.5);
}

// A machine repaired: a wrench ratcheting, two knocks, the motor coming
// back to life and a rising ding.
void SynthFix(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  for (int i = 0; i < 6; ++i) AddTick(out, 0.02 + 0.075 * i, 1900.0 + 40.0 * (i % 2), 0.45);
  AddHiss(out, 0x7e11e004u, 0.0, 0.48, 0.7, 0.08);
  AddGlide(out, 0.52, 0.09, 340.0, 250.0, 0.7, 0.2, 40.0);
  AddGlide(out, 0.64, 0.09, 360.0, 260.0, 0.7, 0.2, 40.0);
  AddGlide(out, 0.72, 0.34, 40.0, 125.0, 0.22, 0.9, 0.0);
  AddSoftNote(out, kRate, 0.86, 0.2, 1318.5, 0.35, 12.0, 0.0);
  AddSoftNote(out, kRate, 0.96, 0.3, 1760.0, 0.45, 9.0, 0.0);
  FinishSound(out, kRate, 0.5);
}

// The desk examines a patient: a monitor's soft double beep over a quiet
// hum of whole periods, looped as long as the diagnosis lasts.
void SynthDiagnosis(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    double v = 0.05 * std::sin(kSynthTwoPi * 100.0 * t) + 0.025 * std::sin(kSynthTwoPi * 200.0 * t);
    for (const double start : {0.15, 0.36}) {
      v += 0.35 * Hump(t, start, 0.09) * std::sin(kSynthTwoPi * 988.0 * t);
      v += 0.08 * Hump(t, start, 0.09) * std::sin(kSynthTwoPi * 1976.0 * t);
    }
    out[i] = float(v);
  }
}

}  // namespace

std::vector<Sound> TreatmentSounds() {
  return {
      {"Media/Audio/PrescriptionDelivery.ogg", 1, kRate, Frames(0.6), SynthDelivery},
      {"Media/Audio/MachineBreak.ogg", 1, kRate, Frames(1.0), SynthBreak},
      {"Media/Audio/MachineFix.ogg", 1, kRate, Frames(1.3), SynthFix},
      {"Media/Audio/TreatmentDiagnosis.ogg", 1, kRate, kDiagnosisLoopFrames, SynthDiagnosis},
  };
}
