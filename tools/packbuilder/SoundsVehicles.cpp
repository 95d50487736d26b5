/*
 * Builds the ambulance and helicopter sounds by summing oscillators and filtered noise into one
 * float buffer per sound. Each synth function in the table layers a few Add helpers, which add to
 * whatever the buffer already holds, so it must arrive sized and zeroed. FinishSound has to come
 * last, because it scales the complete mix to its peak and fades the end. The helpers take pitch
 * and gain as functions of time in seconds.
 */
#include "SoundsVehicles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr int kRate = 22050;

long Frames(double seconds) { return long(std::ceil(seconds * kRate)); }
// The envelopes multiply two of these: t / a rises to 1 in a seconds, (end - t) / b falls to 0
// over the b seconds before end, and the clamp holds 1 in between.
double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// An engine's rumble: a low buzz at a frequency that follows pitch(t) with
// its loudness gain(t), over the whole sound.
template <typename Pitch, typename Gain>
void AddEngine(std::vector<float>& out, Pitch pitch, Gain gain, double amplitude) {
  // Summing the phase per sample keeps the wave continuous while the pitch moves. Using sin(2 pi *
  // pitch(t) * t) would glide too far: 48 + 10t would sound as 48 + 20t.
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    phase += kSynthTwoPi * pitch(t) / kRate;
    const double wave = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) +
                        0.15 * std::sin(5 * phase);
    out[i] += float(amplitude * gain(t) * wave);
  }
}

// The two-tone siren (two notes a fourth apart, each held `beat` seconds),
// loudness gain(t) and its pitch raised by the share doppler(t).
template <typename Gain, typename Doppler>
void AddSiren(std::vector<float>& out, double beat, Gain gain, Doppler doppler, double amplitude) {
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // With a beat of 0.35 s the low note fills 0 to 0.35 s and the high one 0.35 to 0.7 s. The
    // phase carries across the switch, so the jump in pitch does not click.
    const bool high = std::fmod(t, 2 * beat) >= beat;
    const double f = (high ? 980.0 : 735.0) * (1.0 + doppler(t));
    phase += kSynthTwoPi * f / kRate;
    // A bright, slightly square tone.
    const double wave = std::sin(phase) + 0.3 * std::sin(3 * phase) + 0.12 * std::sin(5 * phase);
    out[i] += float(amplitude * gain(t) * wave);
  }
}

// Filtered noise shaped by gain(t); brightness 0 dark .. 1 bright.
template <typename Gain>
void AddNoise(std::vector<float>& out, uint32_t seed, double brightness, Gain gain,
              double amplitude) {
  WhiteNoise noise{seed};
  double low = 0.0;
  // k is the share of the old value the low-pass keeps. Brightness 0 gives 0.92, a slow, dark
  // filter; 0.9 gives 0.11, so low follows the noise closely and white - low leaves only its
  // fastest changes.
  const double k = 0.02 + 0.9 * (1.0 - brightness);
  for (size_t i = 0; i < out.size(); ++i) {
    const double white = noise.Next();
    low += (1.0 - k) * (white - low);
    const double sample = brightness > 0.5 ? white - low : low;
    out[i] += float(amplitude * gain(double(i) / kRate) * sample);
  }
}

// A knock at a time: a low thump with a woody click.
void AddThump(std::vector<float>& out, double at, double frequency, double amplitude) {
  const long first = long(at * kRate);
  // Seeding from the start sample gives thumps at different times different clicks, yet the same
  // ones on every build.
  WhiteNoise noise{uint32_t(0x7d00 + first)};
  for (long i = 0; first + i < long(out.size()) && i < long(0.25 * kRate); ++i) {
    const double t = double(i) / kRate;
    // The phase is written directly, so the heard pitch is frequency * (1 - 0.8t): 110 Hz sinks to
    // 88 Hz by the cut at 0.25 s, where the decay has left about 0.4%.
    const double body = std::sin(kSynthTwoPi * frequency * t * (1.0 - 0.4 * t)) * std::exp(-t * 22);
    const double click = noise.Next() * std::exp(-t * 300);
    out[size_t(first + i)] += float(amplitude * (body + 0.5 * click));
  }
}

// Rotor blades chopping the air: bursts of dark noise at a rate that follows
// rate(t), loudness gain(t).
template <typename Rate, typename Gain>
void AddRotor(std::vector<float>& out, uint32_t seed, Rate rate, Gain gain, double amplitude) {
  WhiteNoise noise{seed};
  double low = 0.0, phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // This phase counts blade beats, not radians; the factor of two pi comes in at the cosine.
    phase += rate(t) / kRate;
    low += 0.12 * (noise.Next() - low);
    // The sixth power narrows the raised cosine to a short burst: halfway down the swing, 0.5
    // becomes about 0.016. The 0.25 added below keeps some air noise between beats.
    const double beat = std::pow(0.5 + 0.5 * std::cos(kSynthTwoPi * phase), 6);
    out[i] += float(amplitude * gain(t) * (0.25 + beat) * low);
  }
}

// A turbine's whine gliding with pitch(t).
template <typename Pitch, typename Gain>
void AddWhine(std::vector<float>& out, Pitch pitch, Gain gain, double amplitude) {
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    phase += kSynthTwoPi * pitch(t) / kRate;
    // The phase must not be wrapped at two pi: 2.01 is not a whole multiple, so the second partial
    // would jump at each wrap.
    out[i] += float(amplitude * gain(t) * (std::sin(phase) + 0.2 * std::sin(2.01 * phase)));
  }
}

void SynthArrive(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  const double length = 2.8;
  // The siren reaches full loudness at 2.8 / 1.3, about 2.15 s, and holds it until the last 0.3 s.
  AddSiren(
      out, 0.35, [&](double t) { return Clamp01(t / length * 1.3) * Clamp01((length - t) / 0.3); },
      [](double) { return 0.015; }, 0.5);
  AddEngine(
      out, [](double t) { return 48.0 + 10.0 * t; },
      [&](double t) { return Clamp01(t / 1.5) * Clamp01((length - t) / 0.3); }, 0.35);
  FinishSound(out, kRate, 0.8);
}

void SynthBrake(std::vector<float>& out, double length) {
  AddNoise(
      out, 0xb7a1e001u, 0.9, [&](double t) { return std::exp(-t * 3.0) * Clamp01(t / 0.02); },
      0.45);
  // A short squeal of the pads, sliding down.
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    phase += kSynthTwoPi * (2300.0 - 500.0 * t / length) / kRate;
    // The squeal is full from 0.05 to 0.3 s and silent from 0.45 s, whatever the length. The
    // length only sets the slope of the slide, and must not be zero.
    const double env = Clamp01(t / 0.05) * Clamp01((0.45 - t) / 0.15);
    out[i] += float(0.25 * env * std::sin(phase));
  }
}

void SynthBrakeSound(std::vector<std::vector<float>>& s, int) {
  SynthBrake(s[0], 0.8);
  FinishSound(s[0], kRate, 0.7);
}

void SynthDoorOpen(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  // The latch, then the hinges' creak as both doors swing out.
  AddThump(out, 0.0, 900.0, 0.4);
  AddThump(out, 0.05, 600.0, 0.3);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    phase += kSynthTwoPi * (320.0 + 120.0 * std::sin(7 * t)) / kRate;
    // The creak starts at 0.12 s, after the latch, and is gone by 0.75 s, while its pitch swings
    // between 200 and 440 Hz.
    const double env = Clamp01((t - 0.12) / 0.1) * Clamp01((0.75 - t) / 0.2);
    out[i] += float(0.12 * env * (std::sin(phase) + 0.5 * std::sin(3.1 * phase)));
  }
  FinishSound(out, kRate, 0.6);
}

void SynthDoorClose(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddThump(out, 0.02, 110.0, 0.9);
  AddThump(out, 0.28, 120.0, 1.0);
  FinishSound(out, kRate, 0.8);
}

void SynthLeave(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  const double length = 2.6;
  // The engine stays at full gain until 0.5 s, then fades in a straight line to zero at 2.6 s.
  AddEngine(
      out, [](double t) { return 55.0 + 45.0 * Clamp01(t / 1.2); },
      [&](double t) { return Clamp01(t / 0.1) * Clamp01((length - t) / (length - 0.5)); }, 0.5);
  AddSiren(
      out, 0.35, [&](double t) { return 0.6 * Clamp01((length - t) / length); },
      [](double) { return -0.02; }, 0.35);
  FinishSound(out, kRate, 0.75);
}

void SynthHelicopterLand(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  const double length = 3.5;
  AddRotor(
      out, 0x4e11c0a1u, [&](double t) { return 11.0 - 6.0 * t / length; },
      [&](double t) { return Clamp01(t / 0.6) * Clamp01((length - t) / 1.0); }, 1.0);
  AddWhine(
      out, [&](double t) { return 1400.0 - 700.0 * t / length; },
      [&](double t) { return 0.5 * Clamp01(t / 0.3) * Clamp01((length - t) / 1.2); }, 0.2);
  FinishSound(out, kRate, 0.75);
}

void SynthHelicopterTakeoff(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  const double length = 3.5;
  // The turbine leads: its whine fades in over 0.4 s and the rotor over 1 s.
  AddWhine(
      out, [&](double t) { return 500.0 + 900.0 * Clamp01(t / 2.0); },
      [&](double t) { return 0.5 * Clamp01(t / 0.4) * Clamp01((length - t) / 0.8); }, 0.22);
  AddRotor(
      out, 0x7a3e0ff1u, [](double t) { return 4.0 + 7.0 * Clamp01(t / 2.2); },
      [&](double t) { return Clamp01(t / 1.0) * Clamp01((length - t) / 0.8); }, 1.0);
  FinishSound(out, kRate, 0.75);
}

}  // namespace

// The lengths here repeat those inside the synth functions, so change both together: a shorter
// buffer cuts off the fade-out, a longer one ends in silence.
std::vector<Sound> VehicleSounds() {
  return {
      {"Media/Audio/AmbulanceArrive.ogg", 1, kRate, Frames(2.8), SynthArrive},
      {"Media/Audio/AmbulanceBrake.ogg", 1, kRate, Frames(0.8), SynthBrakeSound},
      {"Media/Audio/AmbulanceDoorOpen.ogg", 1, kRate, Frames(0.8), SynthDoorOpen},
      {"Media/Audio/AmbulanceDoorClose.ogg", 1, kRate, Frames(0.6), SynthDoorClose},
      {"Media/Audio/AmbulanceLeave.ogg", 1, kRate, Frames(2.6), SynthLeave},
      {"Media/Audio/HelicopterLand.ogg", 1, kRate, Frames(3.5), SynthHelicopterLand},
      {"Media/Audio/HelicopterTakeoff.ogg", 1, kRate, Frames(3.5), SynthHelicopterTakeoff},
  };
}
