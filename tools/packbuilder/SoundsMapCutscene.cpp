#include "SoundsMapCutscene.h"

#include <algorithm>
#include <cmath>

#include "WhiteNoise.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = 22050;

// Rises over attack seconds and falls over release seconds to the ends of
// a sound of length seconds.
double Envelope(double t, double length, double attack, double release) {
  double gain = 1.0;
  if (attack > 0 && t < attack) gain *= t / attack;
  if (release > 0 && length - t < release) gain *= std::max(0.0, length - t) / release;
  return gain;
}

// A struck bell: three inharmonic partials that fade at their own pace.
void Bell(std::vector<float>& out, int rate, double start, double frequency, double amplitude) {
  static const double kRatios[3] = {1.0, 2.76, 5.40};
  static const double kLevels[3] = {1.0, 0.45, 0.2};
  static const double kDecays[3] = {3.0, 5.0, 9.0};
  const long first = long(start * rate);
  for (long i = first; i < long(out.size()); ++i) {
    const double t = double(i - first) / rate;
    double v = 0.0;
    for (int p = 0; p < 3; ++p) {
      v += kLevels[p] * std::exp(-t * kDecays[p]) * std::sin(kTwoPi * frequency * kRatios[p] * t);
    }
    out[size_t(i)] += float(amplitude * std::min(1.0, t / 0.002) * v);
  }
}

// A plane's engine: a buzzing hum of a few harmonics with a slow wobble,
// over a rush of low noise; pitch and loudness swell as it passes.
void SynthMapPlane(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& out = s[0];
  const double length = double(out.size()) / rate;
  WhiteNoise noise{0x51ED270Bu};
  double rush = 0.0, phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double pass = std::sin(M_PI * t / length);  // 0 -> 1 -> 0
    const double frequency = 92.0 * (0.96 + 0.08 * t / length);
    phase += kTwoPi * frequency / rate;
    double hum = 0.0;
    for (int n = 1; n <= 6; ++n) hum += std::sin(n * phase) / n;
    hum *= 1.0 + 0.15 * std::sin(kTwoPi * 11.0 * t);
    rush += 0.06 * (noise.Next() - rush);
    const double v = (0.22 * hum + 1.4 * rush) * (0.35 + 0.65 * pass);
    out[i] = float(v * Envelope(t, length, 0.3, 0.6));
  }
}

void SynthLetter(std::vector<std::vector<float>>& s, int rate) {
  Bell(s[0], rate, 0.0, 784.0, 0.32);    // G5
  Bell(s[0], rate, 0.22, 1046.5, 0.30);  // C6
  const double length = double(s[0].size()) / rate;
  for (size_t i = 0; i < s[0].size(); ++i) {
    s[0][i] *= float(Envelope(double(i) / rate, length, 0.0, 0.15));
  }
}

// An airliner: a roar of band-passed noise whose band climbs, under a
// whining turbine that rises in pitch.
void SynthCutscenePlane(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& out = s[0];
  const double length = double(out.size()) / rate;
  WhiteNoise noise{0x2F6A91C3u};
  double low = 0.0, band = 0.0, whine = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const double rise = t / length;
    // A state-variable filter swept from 250 Hz to 1.4 kHz.
    const double f = 2.0 * std::sin(M_PI * (250.0 + 1150.0 * rise) / rate);
    const double high = noise.Next() - low - 0.6 * band;
    band += f * high;
    low += f * band;
    whine += kTwoPi * (900.0 + 700.0 * rise) / rate;
    const double v = 0.5 * band + 0.06 * std::sin(whine) * rise;
    out[i] = float(v * Envelope(t, length, 0.5, 0.7) * (0.5 + 0.5 * std::sin(M_PI * rise)));
  }
}

// A brassy note: odd and even harmonics with a little vibrato.
void Horn(std::vector<float>& out, int rate, double start, double length, double frequency,
          double amplitude) {
  const long first = long(start * rate);
  const long count = long(length * rate);
  double phase = 0.0;
  for (long i = 0; i < count && first + i < long(out.size()); ++i) {
    const double t = double(i) / rate;
    phase += kTwoPi * frequency * (1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t)) / rate;
    double v = 0.0;
    for (int n = 1; n <= 5; ++n) v += std::sin(n * phase) * (n == 1 ? 1.0 : 0.5 / n);
    out[size_t(first + i)] += float(amplitude * v * Envelope(t, length, 0.02, 0.12));
  }
}

// Do-mi-sol-do, the last held, then a crowd clapping.
void SynthCheer(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& out = s[0];
  const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
  for (int n = 0; n < 4; ++n) {
    Horn(out, rate, n * 0.16, n == 3 ? 1.1 : 0.2, notes[n], 0.16);
  }
  Horn(out, rate, 0.48, 1.1, 659.25, 0.09);
  Horn(out, rate, 0.48, 1.1, 783.99, 0.09);
  WhiteNoise noise{0x7A3C55E1u};
  WhiteNoise when{0x13579BDFu};
  for (int clap = 0; clap < 26; ++clap) {
    const double start = 0.55 + (when.Next() + 1.0) / 2.0 * 1.7;
    const long first = long(start * rate);
    for (long i = 0; i < long(0.05 * rate) && first + i < long(out.size()); ++i) {
      const double t = double(i) / rate;
      out[size_t(first + i)] += float(0.12 * noise.Next() * std::exp(-t * 90.0));
    }
  }
  const double length = double(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= float(Envelope(double(i) / rate, length, 0.0, 0.25));
  }
}

// Equal temperament from A4 = 440 Hz; 0 is A4.
double Pitch(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A soft keyboard note in both channels: a sine and its octave, decaying.
void Key(std::vector<std::vector<float>>& s, int rate, double start, double length, int pitch,
         double amplitude, double pan, double decay, double octave) {
  const long first = long(start * rate);
  const long count = long(length * rate);
  const double frequency = Pitch(pitch);
  const double left = amplitude * (1.0 - pan) / 2.0, right = amplitude * (1.0 + pan) / 2.0;
  for (long i = 0; i < count && first + i < long(s[0].size()); ++i) {
    const double t = double(i) / rate;
    const double v =
        (std::sin(kTwoPi * frequency * t) + octave * std::sin(2 * kTwoPi * frequency * t)) *
        std::exp(-t * decay) * Envelope(t, length, 0.01, 0.05);
    s[0][size_t(first + i)] += float(left * v);
    s[1][size_t(first + i)] += float(right * v);
  }
}

// A waltz in F: the bass on the first beat, the chord on the other two, a
// bell-like tune over it. Eight bars of three beats; every note ends inside
// the loop, so it joins its start without a click.
void SynthCutsceneMusic(std::vector<std::vector<float>>& s, int rate) {
  struct Bar {
    int bass;
    int chord[3];
    int tune[3];  // one per beat; 99 rests
  };
  static const Bar bars[8] = {
      {-28, {-4, 0, 3}, {3, 99, 8}},      // F
      {-31, {-7, -4, 0}, {8, 7, 5}},      // Dm
      {-23, {-11, -7, -4}, {5, 99, 1}},   // Bb
      {-33, {-9, -5, -2}, {3, 1, 0}},     // C
      {-28, {-4, 0, 3}, {3, 8, 12}},      // F
      {-24, {-12, -9, -5}, {12, 10, 7}},  // Am
      {-23, {-11, -7, -4}, {5, 1, 5}},    // Bb
      {-33, {-9, -5, -2}, {7, 99, 99}},   // C, back to the top
  };
  const double beat = 0.625;
  for (int b = 0; b < 8; ++b) {
    const double bar = b * 3 * beat;
    Key(s, rate, bar, 3 * beat, bars[b].bass, 0.30, -0.2, 1.2, 0.1);
    for (int k = 1; k < 3; ++k) {
      for (int note : bars[b].chord) {
        Key(s, rate, bar + k * beat, beat * 0.9, note, 0.07, 0.3, 3.5, 0.3);
      }
    }
    for (int k = 0; k < 3; ++k) {
      if (bars[b].tune[k] == 99) continue;
      Key(s, rate, bar + k * beat, beat * 1.4, bars[b].tune[k] + 12, 0.16, 0.0, 2.5, 0.45);
    }
  }
  const long frames = long(s[0].size());
  const long fade = std::min<long>(long(0.02 * rate), frames);
  for (auto& channel : s) {
    for (long i = 0; i < fade; ++i) channel[size_t(frames - 1 - i)] *= float(i) / float(fade);
  }
}

}  // namespace

std::vector<Sound> MapCutsceneSounds() {
  return {
      {"Media/Audio/MapPlaneFlight.ogg", 1, kRate, long(3.5 * kRate), SynthMapPlane},
      {"Media/Audio/cutsceneLetter.ogg", 1, kRate, long(1.4 * kRate), SynthLetter},
      {"Media/Audio/cutscenePlane.ogg", 1, kRate, 3L * kRate, SynthCutscenePlane},
      {"Media/Audio/cutsceneCheer.ogg", 1, kRate, long(2.6 * kRate), SynthCheer},
      {"Media/Audio/musicCutscene1.ogg", 2, kRate, 15L * kRate, SynthCutsceneMusic},
  };
}
