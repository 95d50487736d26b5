/*
 * Builds the two workshop sounds, one for placing and one for selling, from short decaying sines
 * and the shared soft note. The Add helpers mix into the buffer from a start time in seconds and
 * stop at its end, so a late note is cut rather than written past it. FinishSound runs last, since
 * it sets the peak of the whole mix.
 */
#include "SoundsWorkshop.h"

#include <cmath>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr int kRate = 22050;

// A low thump: a sine falling in pitch under a quick decay, with a breath of
// noise for the contact.
void AddThud(std::vector<float>& s, int rate, double start, double amplitude) {
  WhiteNoise noise{0x7a11u};
  const long first = long(start * rate);
  double phase = 0.0;
  for (long i = 0; i < long(0.18 * rate) && first + i < long(s.size()); ++i) {
    const double t = double(i) / rate;
    phase += kSynthTwoPi * (150.0 - 260.0 * t) / rate;
    // The attack takes 1.25 ms, which avoids a click at the start, and the decay is below 1% when
    // the thud stops at 0.18 s.
    const double env = std::exp(-t * 28.0) * std::min(1.0, t * 800.0);
    s[size_t(first + i)] += float(amplitude * env * (std::sin(phase) + 0.25 * noise.Next()));
  }
}

// A coin: a short metallic ping of two inharmonic partials.
void AddCoin(std::vector<float>& s, int rate, double start, double frequency, double amplitude) {
  const long first = long(start * rate);
  for (long i = 0; i < long(0.12 * rate) && first + i < long(s.size()); ++i) {
    const double t = double(i) / rate;
    const double env = std::exp(-t * 35.0) * std::min(1.0, t * 2000.0);
    const double wave = std::sin(kSynthTwoPi * frequency * t) +
                        0.6 * std::sin(kSynthTwoPi * frequency * 2.76 * t);
    s[size_t(first + i)] += float(amplitude * env * wave);
  }
}

void SynthPlace(std::vector<std::vector<float>>& s, int rate) {
  AddThud(s[0], rate, 0.0, 0.9);
  AddSoftNote(s[0], rate, 0.08, 0.3, 784.0, 0.35, 8.0, 0.0);   // G5
  AddSoftNote(s[0], rate, 0.17, 0.3, 988.0, 0.35, 8.0, 0.0);   // B5
  // This note ends at 0.26 + 0.34 = 0.6 s, exactly the length given in WorkshopSounds.
  AddSoftNote(s[0], rate, 0.26, 0.34, 1175.0, 0.4, 7.0, 0.0);  // D6
  FinishSound(s[0], rate, 0.7);
}

void SynthSell(std::vector<std::vector<float>>& s, int rate) {
  AddSoftNote(s[0], rate, 0.0, 0.5, 2093.0, 0.45, 6.0, 0.0);  // the till's bell
  const double times[] = {0.12, 0.17, 0.21, 0.26, 0.3, 0.36, 0.41, 0.47, 0.52};
  const double pitches[] = {3100, 3600, 2900, 3900, 3300, 4200, 3000, 3700, 3400};
  // The loop count must match both arrays. Loudness falls from 0.3 to 0.14, and the last coin ends
  // at 0.64 s, inside the 0.7 s buffer.
  for (int i = 0; i < 9; ++i) AddCoin(s[0], rate, times[i], pitches[i], 0.3 - 0.02 * i);
  FinishSound(s[0], rate, 0.7);
}

}  // namespace

std::vector<Sound> WorkshopSounds() {
  return {
      {"Media/Audio/PlaceUpgrade.ogg", 1, kRate, int(0.6 * kRate), SynthPlace},
      {"Media/Audio/SellUpgrade.ogg", 1, kRate, int(0.7 * kRate), SynthSell},
  };
}
