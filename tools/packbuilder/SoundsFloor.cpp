#include "SoundsFloor.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

long FramesFor(double seconds) { return long(std::ceil(seconds * kRate)); }

// A raised-cosine window over [start, end] seconds, 1 in between after the
// attack and before the release.
double Window(double t, double start, double end, double attack, double release) {
  if (t < start || t > end) return 0.0;
  double g = 1.0;
  if (t - start < attack) g *= 0.5 - 0.5 * std::cos(kPi * (t - start) / attack);
  if (end - t < release) g *= 0.5 - 0.5 * std::cos(kPi * (end - t) / release);
  return g;
}

// Noise through a band-pass whose centre (Hz) and gain follow the given
// functions of time: hisses, rustles and rumbles.
template <typename Centre, typename Gain>
void AddBandNoise(std::vector<float>& out, uint32_t seed, double q, Centre centre, Gain gain) {
  WhiteNoise noise{seed};
  double low = 0.0, band = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = 2.0 * std::sin(kPi * std::fmin(centre(t), kRate / 6.0) / kRate);
    const double high = noise.Next() - low - q * band;
    band += f * high;
    low += f * band;
    out[i] += float(band * gain(t));
  }
}

// A struck bell: inharmonic partials, each decaying at its own rate.
void AddBell(std::vector<float>& out, double start, double frequency, double amplitude) {
  static const double kRatios[5] = {1.0, 2.0, 2.76, 5.4, 8.93};
  static const double kLevels[5] = {1.0, 0.5, 0.45, 0.22, 0.12};
  static const double kDecays[5] = {3.5, 5.0, 6.5, 10.0, 16.0};
  const long first = long(start * kRate);
  const long attack = long(0.002 * kRate) + 1;
  for (long i = 0; first + i < long(out.size()); ++i) {
    const double t = double(i) / kRate;
    double sample = 0.0;
    for (int p = 0; p < 5; ++p) {
      const double f = frequency * kRatios[p];
      if (f > kRate / 2.2) continue;
      sample += kLevels[p] * std::exp(-t * kDecays[p]) * std::sin(kSynthTwoPi * f * t);
    }
    if (i < attack) sample *= double(i) / attack;
    out[size_t(first + i)] += float(amplitude * sample);
  }
}

// A low sine that falls in pitch and dies away: something soft landing.
void AddThump(std::vector<float>& out, double start, double from, double to, double decay,
              double amplitude) {
  const long first = long(start * kRate);
  const long attack = long(0.004 * kRate) + 1;
  double phase = 0.0;
  for (long i = 0; first + i < long(out.size()); ++i) {
    const double t = double(i) / kRate;
    phase += kSynthTwoPi * (to + (from - to) * std::exp(-t * 35.0)) / kRate;
    double env = std::exp(-t * decay);
    if (i < attack) env *= double(i) / attack;
    out[size_t(first + i)] += float(amplitude * env * std::sin(phase));
  }
}

// A buzzy motor tone whose pitch glides from one frequency to another over
// [start, end], softened by its few harmonics.
void AddMotor(std::vector<float>& out, double start, double end, double from, double to,
              double amplitude) {
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double g = Window(t, start, end, 0.05, 0.08);
    if (g <= 0.0) continue;
    const double x = (t - start) / (end - start);
    phase += kSynthTwoPi * (from + (to - from) * x) / kRate;
    const double wave = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase) +
                        0.1 * std::sin(4 * phase);
    out[i] += float(amplitude * g * wave);
  }
}

// The glass door opening: the motor winds up under a pneumatic hiss.
void SynthDoorOpen(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddMotor(out, 0.0, 0.46, 85.0, 150.0, 0.25);
  AddBandNoise(
      out, 0x51ed0001u, 0.5, [](double t) { return 1800.0 + 2600.0 * t; },
      [](double t) { return 0.5 * Window(t, 0.02, 0.46, 0.06, 0.2); });
  FinishSound(out, kRate, 0.5);
}

// The glass door closing: the motor winds down and the leaves meet softly.
void SynthDoorClose(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddMotor(out, 0.0, 0.4, 150.0, 80.0, 0.16);
  AddBandNoise(
      out, 0x51ed0002u, 0.5, [](double t) { return 3000.0 - 2600.0 * t; },
      [](double t) { return 0.3 * Window(t, 0.0, 0.4, 0.04, 0.15); });
  AddThump(out, 0.38, 180.0, 70.0, 16.0, 1.4);
  FinishSound(out, kRate, 0.5);
}

// The elevator has arrived: a two-note chime, then the doors roll aside.
void SynthElevatorOpen(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddBell(out, 0.0, 1318.5, 0.35);
  AddBell(out, 0.16, 1046.5, 0.35);
  AddBandNoise(
      out, 0x51ed0003u, 0.9, [](double) { return 320.0; },
      [](double t) { return 0.9 * Window(t, 0.3, 0.88, 0.12, 0.2); });
  AddMotor(out, 0.3, 0.88, 60.0, 70.0, 0.08);
  FinishSound(out, kRate, 0.5);
}

// The elevator doors roll shut and meet with a clunk.
void SynthElevatorClose(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddBandNoise(
      out, 0x51ed0004u, 0.9, [](double) { return 280.0; },
      [](double t) { return 0.9 * Window(t, 0.0, 0.5, 0.1, 0.08); });
  AddMotor(out, 0.0, 0.5, 70.0, 58.0, 0.08);
  AddThump(out, 0.48, 220.0, 90.0, 22.0, 0.8);
  AddBandNoise(
      out, 0x51ed0005u, 0.6, [](double) { return 1500.0; },
      [](double t) { return 0.6 * Window(t, 0.48, 0.56, 0.003, 0.06); });
  FinishSound(out, kRate, 0.5);
}

// Rummaging: a drawer slides out, papers rustle in short bursts, a bottle
// clinks, and the drawer slides back.
void SynthFind(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddBandNoise(
      out, 0x51ed0006u, 0.8, [](double t) { return t < 0.5 ? 400.0 : 330.0; },
      [](double t) {
        return 0.7 * (Window(t, 0.0, 0.18, 0.04, 0.06) + Window(t, 0.8, 0.98, 0.04, 0.06));
      });
  static const double kRustles[6] = {0.2, 0.29, 0.36, 0.47, 0.55, 0.66};
  AddBandNoise(
      out, 0x51ed0007u, 0.35, [](double t) { return 3500.0 + 1200.0 * std::sin(t * 40.0); },
      [](double t) {
        double g = 0.0;
        for (double r : kRustles) g += Window(t, r, r + 0.06, 0.005, 0.04);
        return 0.45 * g;
      });
  AddBell(out, 0.6, 2637.0, 0.08);
  FinishSound(out, kRate, 0.45);
}

// A prescription laid on the shelf: a short paper flap and a light tick.
void SynthNew(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddBandNoise(
      out, 0x51ed0008u, 0.4, [](double t) { return 5000.0 - 9000.0 * t; },
      [](double t) { return Window(t, 0.0, 0.16, 0.01, 0.1); });
  AddSoftNote(out, kRate, 0.14, 0.2, 1760.0, 0.35, 20.0, 0.0);
  FinishSound(out, kRate, 0.45);
}

// The counter bell: once or twice, each variant at its own pitch.
template <int Variant>
void SynthCall(std::vector<std::vector<float>>& s, int) {
  static const double kPitch[5] = {1480.0, 1320.0, 1568.0, 1397.0, 1245.0};
  std::vector<float>& out = s[0];
  AddBell(out, 0.0, kPitch[Variant], 0.5);
  if (Variant % 2 == 1) AddBell(out, 0.18, kPitch[Variant], 0.45);
  if (Variant == 4) AddBell(out, 0.36, kPitch[Variant] * 1.122, 0.4);
  FinishSound(out, kRate, 0.5);
}

// Dirty sheets dropped into the basket: a soft flop of cloth.
void SynthSheets(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddBandNoise(
      out, 0x51ed0009u, 0.7, [](double t) { return 900.0 - 1200.0 * t; },
      [](double t) { return Window(t, 0.0, 0.32, 0.02, 0.22); });
  AddThump(out, 0.05, 140.0, 60.0, 14.0, 0.5);
  FinishSound(out, kRate, 0.5);
}

// Coffee: two sips, a gulp, and three quick rising notes for the burst of
// speed it gives.
void SynthCoffee(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddBandNoise(
      out, 0x51ed000au, 0.25, [](double t) { return 1200.0 + 5000.0 * std::fmod(t, 0.17) / 0.17; },
      [](double t) {
        return 0.5 * (Window(t, 0.0, 0.13, 0.02, 0.05) + Window(t, 0.17, 0.3, 0.02, 0.05));
      });
  AddThump(out, 0.36, 420.0, 160.0, 20.0, 0.5);
  AddSoftNote(out, kRate, 0.5, 0.12, 784.0, 0.3, 12.0, 0.0);
  AddSoftNote(out, kRate, 0.58, 0.12, 988.0, 0.3, 12.0, 0.0);
  AddSoftNote(out, kRate, 0.66, 0.18, 1175.0, 0.35, 10.0, 0.0);
  FinishSound(out, kRate, 0.5);
}

// A wooden tock: a high sine with a quick decay and a hollow overtone.
void SynthClick(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  const long attack = long(0.001 * kRate) + 1;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    double v = std::exp(-t * 70.0) * std::sin(kSynthTwoPi * 1100.0 * t) +
               0.5 * std::exp(-t * 110.0) * std::sin(kSynthTwoPi * 2900.0 * t);
    if (long(i) < attack) v *= double(i) / attack;
    out[i] = float(v);
  }
  FinishSound(out, kRate, 0.45);
}

}  // namespace

std::vector<Sound> FloorSounds() {
  return {
      {"Media/Audio/HospitalDoorOpen.ogg", 1, kRate, FramesFor(0.5), SynthDoorOpen},
      {"Media/Audio/HospitalDoorClose.ogg", 1, kRate, FramesFor(0.55), SynthDoorClose},
      {"Media/Audio/ElevatorOpen.ogg", 1, kRate, FramesFor(0.92), SynthElevatorOpen},
      {"Media/Audio/ElevatorClose.ogg", 1, kRate, FramesFor(0.72), SynthElevatorClose},
      {"Media/Audio/PrescriptionFind.ogg", 1, kRate, FramesFor(1.0), SynthFind},
      {"Media/Audio/PrescriptionNew.ogg", 1, kRate, FramesFor(0.36), SynthNew},
      {"Media/Audio/PrescriptionCall1.ogg", 1, kRate, FramesFor(0.7), SynthCall<0>},
      {"Media/Audio/PrescriptionCall2.ogg", 1, kRate, FramesFor(0.85), SynthCall<1>},
      {"Media/Audio/PrescriptionCall3.ogg", 1, kRate, FramesFor(0.7), SynthCall<2>},
      {"Media/Audio/PrescriptionCall4.ogg", 1, kRate, FramesFor(0.85), SynthCall<3>},
      {"Media/Audio/PrescriptionCall5.ogg", 1, kRate, FramesFor(0.95), SynthCall<4>},
      {"Media/Audio/BedSheetsDrop.ogg", 1, kRate, FramesFor(0.45), SynthSheets},
      {"Media/Audio/CoffeeDrink.ogg", 1, kRate, FramesFor(0.88), SynthCoffee},
      {"Media/Audio/LumraClick.ogg", 1, kRate, FramesFor(0.08), SynthClick},
  };
}
