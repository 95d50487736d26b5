// Building blocks of the synthesised effects, shared by the sound tables.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

constexpr double kSynthTwoPi = 6.283185307179586;

// Scales the sound to the given peak and fades its last 10 ms, so that every
// effect has the same loudness and none ends in a click.
inline void FinishSound(std::vector<float>& s, int rate, double peak) {
  float highest = 0.0f;
  for (float v : s) highest = std::max(highest, std::fabs(v));
  if (highest > 0.0f) {
    const float gain = float(peak / highest);
    for (float& v : s) v *= gain;
  }
  const size_t fade = std::min(s.size(), size_t(0.01 * rate));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
}

// A soft bell-like note: a few partials, a gentle attack and an exponential
// decay that fades to silence by its end; bend glides the pitch by that share
// over the note.
inline void AddSoftNote(std::vector<float>& s, int rate, double start, double length,
                        double frequency, double amplitude, double decay, double bend) {
  const long first = long(start * rate);
  const long count = long(length * rate);
  const long attack = long(0.012 * rate);
  const long fade = long(0.04 * rate);
  double phase = 0.0;
  for (long i = 0; i < count && first + i < long(s.size()); ++i) {
    const double t = double(i) / rate;
    double env = std::exp(-t * decay);
    if (i < attack) env *= 0.5 - 0.5 * std::cos(kSynthTwoPi * 0.5 * double(i) / attack);
    if (count - 1 - i < fade) env *= double(count - 1 - i) / fade;
    phase += kSynthTwoPi * frequency * (1.0 + bend * t / length) / rate;
    const double wave =
        std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
    s[size_t(first + i)] += float(amplitude * env * wave);
  }
}
