/*
 * Lists the ward's sounds with their names, lengths and synth functions, and holds the code that
 * computes the samples. The single effects each have a function of their own. The voices come from
 * a table of groups that is flattened at compile time, and each entry then gets its own synth
 * function. A voice's syllables are laid out twice, once to size the buffer and once to fill it,
 * so the layout has to depend on group and variant alone.
 */
#include "SoundsHospital.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "SynthTools.h"
#include "WhiteNoise.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = 22050;

// Rounds up so that a buffer is never shorter than asked for: 0.45 s is 9922.5 frames and gives
// 9923.
long FramesFor(double seconds) { return long(std::ceil(seconds * kRate)); }

// Every synth here calls this last, once all its samples are in. It passes kRate and not the
// caller's rate, which agrees because each sound below is registered at kRate.
void Finish(std::vector<float>& s, double peak) { FinishSound(s, kRate, peak); }

// Band-passed noise whose centre sweeps up and back down: air rushing past.
void SynthWhoosh(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& out = s[0];
  WhiteNoise noise{0x1234567u};
  double low = 0.0, band = 0.0;
  const double length = double(out.size()) / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    const double x = double(i) / rate / length;  // 0..1 through the sound
    // The power below 1 puts the top of the sweep early: x^0.8 reaches one half at x = 0.42, where
    // the centre is 350 + 2200 = 2550 Hz.
    const double centre = 350.0 + 2200.0 * std::sin(3.14159265358979 * std::pow(x, 0.8));
    const double f = 2.0 * std::sin(3.14159265358979 * centre / rate);
    const double q = 0.35;
    // One step of a state-variable filter. The order matters: high uses the previous low and band,
    // band the new high, low the new band.
    const double high = noise.Next() - low - q * band;
    band += f * high;
    low += f * band;
    const double env = std::pow(std::sin(3.14159265358979 * std::pow(x, 0.7)), 2.0);
    out[i] = float(band * env);
  }
  Finish(out, 0.45);
}

// G4, E flat 4, C4 and a drooping B3: a minor fall.
void SynthFailedJingle(std::vector<std::vector<float>>& s, int rate) {
  // Notes start 0.15 s apart but last 0.30 s, so they overlap. The last ends at 0.45 + 0.35 = 0.80
  // s, the length registered in HospitalSounds; a longer note needs a longer entry.
  AddSoftNote(s[0], rate, 0.00, 0.30, 392.00, 0.5, 6.0, 0.0);
  AddSoftNote(s[0], rate, 0.15, 0.30, 311.13, 0.5, 6.0, 0.0);
  AddSoftNote(s[0], rate, 0.30, 0.30, 261.63, 0.5, 6.0, 0.0);
  AddSoftNote(s[0], rate, 0.45, 0.35, 246.94, 0.6, 4.0, -0.06);
  Finish(s[0], 0.55);
}

// C5, E5, G5 and C6: a major arpeggio upwards.
void SynthTreatedJingle(std::vector<std::vector<float>>& s, int rate) {
  AddSoftNote(s[0], rate, 0.00, 0.30, 523.25, 0.5, 7.0, 0.0);
  AddSoftNote(s[0], rate, 0.12, 0.30, 659.26, 0.5, 7.0, 0.0);
  AddSoftNote(s[0], rate, 0.24, 0.30, 783.99, 0.5, 7.0, 0.0);
  AddSoftNote(s[0], rate, 0.36, 0.44, 1046.50, 0.6, 5.0, 0.0);
  Finish(s[0], 0.55);
}

// A short upward blip: a bubble bursting.
void SynthPop(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& out = s[0];
  double phase = 0.0;
  const long attack = long(0.004 * rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Climbs from 500 Hz toward 1300 Hz with a time constant of about 11 ms. The phase is summed
    // step by step because the frequency changes with each sample.
    const double frequency = 1300.0 - 800.0 * std::exp(-t * 90.0);
    phase += kTwoPi * frequency / rate;
    double env = std::exp(-t * 28.0);
    if (long(i) < attack) env *= double(i) / attack;
    out[i] = float(env * (std::sin(phase) + 0.15 * std::sin(2.0 * phase)));
  }
  Finish(out, 0.5);
}

// A low falling sine with a muffled touch of noise: something soft set down.
void SynthThump(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& out = s[0];
  WhiteNoise noise{0x7654321u};
  double phase = 0.0, muffled = 0.0;
  const long attack = long(0.005 * rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    phase += kTwoPi * (55.0 + 95.0 * std::exp(-t * 30.0)) / rate;
    muffled += 0.08 * (noise.Next() - muffled);
    double env = std::exp(-t * 14.0);
    if (long(i) < attack) env *= double(i) / attack;
    // The noise fades faster than the tone (rate 50 against 14), so it colours only the impact. It
    // skips the attack ramp, as muffled itself starts from zero.
    out[i] = float(env * std::sin(phase) + 0.6 * std::exp(-t * 50.0) * muffled);
  }
  Finish(out, 0.6);
}

// --- Voices -----------------------------------------------------------------

enum class Character { kWoman, kGrandpa, kGranny, kBoy, kArab, kOther, kLumra };
// kHardShake is the stronger protest of the other patients; kGo is the
// nurse's bright "on my way" after an order.
enum class Kind { kShake, kHardShake, kSuccess, kFailure, kGo };

struct VoiceGroup {
  const char* prefix;
  Character character;
  Kind kind;
  int count;
};

// A new row or a higher count is enough to add voices, since the list, functions and file names
// follow from this table. The kGo count must stay within 5, the size of the vowel tables in
// LayoutOf.
constexpr VoiceGroup kGroups[] = {
    {"Media/Audio/PatientShake_Woman", Character::kWoman, Kind::kShake, 3},
    {"Media/Audio/PatientSuccess_Woman", Character::kWoman, Kind::kSuccess, 3},
    {"Media/Audio/PatientFailed_Woman", Character::kWoman, Kind::kFailure, 2},
    {"Media/Audio/PatientShake_Grandpa", Character::kGrandpa, Kind::kShake, 5},
    {"Media/Audio/PatientSuccess_Grandpa", Character::kGrandpa, Kind::kSuccess, 6},
    {"Media/Audio/PatientFailed_Grandpa", Character::kGrandpa, Kind::kFailure, 5},
    {"Media/Audio/PatientShake_Granny", Character::kGranny, Kind::kShake, 7},
    {"Media/Audio/PatientSuccess_Granny", Character::kGranny, Kind::kSuccess, 6},
    {"Media/Audio/PatientFailed_Granny", Character::kGranny, Kind::kFailure, 4},
    {"Media/Audio/PatientShake_Boy", Character::kBoy, Kind::kShake, 5},
    {"Media/Audio/PatientSuccess_Boy", Character::kBoy, Kind::kSuccess, 6},
    {"Media/Audio/PatientFailed_Boy", Character::kBoy, Kind::kFailure, 4},
    {"Media/Audio/PatientShake_Arab", Character::kArab, Kind::kShake, 9},
    {"Media/Audio/PatientSuccess_Arab", Character::kArab, Kind::kSuccess, 4},
    {"Media/Audio/PatientFailed_Arab", Character::kArab, Kind::kFailure, 4},
    {"Media/Audio/PatientShakeHard", Character::kOther, Kind::kHardShake, 3},
    {"Media/Audio/PatientThanks", Character::kOther, Kind::kSuccess, 5},
    {"Media/Audio/PatientLeaves", Character::kOther, Kind::kFailure, 5},
    {"Media/Audio/LumraGo", Character::kLumra, Kind::kGo, 5},
};

struct VoiceId {
  int group;
  int variant;  // 0-based; the file is numbered variant + 1
};

constexpr int CountVoices() {
  int total = 0;
  for (const VoiceGroup& g : kGroups) total += g.count;
  return total;
}
constexpr int kVoiceCount = CountVoices();

// Flattens the table in row order: entries 0 to 2 are the variants of row 0, and entry 3 is {1,
// 0}. The array fills exactly because its size sums the same counts.
constexpr std::array<VoiceId, kVoiceCount> ListVoices() {
  std::array<VoiceId, kVoiceCount> all{};
  int at = 0;
  for (int g = 0; g < int(std::size(kGroups)); ++g)
    for (int v = 0; v < kGroups[g].count; ++v) all[size_t(at++)] = {g, v};
  return all;
}
constexpr std::array<VoiceId, kVoiceCount> kVoices = ListVoices();

struct Timbre {
  double pitch;         // Hz at the middle of the voice's range
  double formantScale;  // shorter throats have higher formants
  double vibratoRate;   // Hz
  double vibratoDepth;  // share of the pitch
  double tremoloDepth;  // share of the loudness, for a shaky voice
};

Timbre TimbreOf(Character c) {
  switch (c) {
    case Character::kWoman:
      return {235.0, 1.15, 5.5, 0.012, 0.0};
    case Character::kGrandpa:
      return {105.0, 0.92, 4.5, 0.018, 0.05};
    case Character::kGranny:
      return {200.0, 1.10, 6.5, 0.035, 0.25};
    case Character::kBoy:
      return {320.0, 1.30, 6.0, 0.010, 0.0};
    case Character::kArab:
      return {135.0, 1.00, 5.0, 0.015, 0.0};
    case Character::kOther:
      return {165.0, 1.05, 5.5, 0.014, 0.0};
    case Character::kLumra:
      return {255.0, 1.2, 6.0, 0.014, 0.0};
  }
  return {165.0, 1.0, 5.5, 0.014, 0.0};
}

enum class Vowel { kMm, kOh, kAh, kEe };

// Three resonance peaks that shape a vowel. Frequencies are in Hz before the character's
// formantScale, and gains are relative to the first peak.
struct Formants {
  double frequency[3];
  double gain[3];
};

Formants FormantsOf(Vowel v) {
  switch (v) {
    case Vowel::kMm:
      return {{260.0, 1000.0, 2200.0}, {1.0, 0.08, 0.03}};
    case Vowel::kOh:
      return {{480.0, 850.0, 2400.0}, {1.0, 0.5, 0.08}};
    case Vowel::kAh:
      return {{780.0, 1200.0, 2550.0}, {1.0, 0.6, 0.15}};
    case Vowel::kEe:
      return {{320.0, 2250.0, 2950.0}, {1.0, 0.35, 0.2}};
  }
  return {{500.0, 1500.0, 2500.0}, {1.0, 0.5, 0.1}};
}

struct Syllable {
  double start, length;       // seconds
  double pitchFrom, pitchTo;  // shares of the character's pitch
  Vowel vowelFrom, vowelTo;
  double loudness;
};

// The syllables of one voice file. The variant number picks the pitch
// contour, the syllable count and the vowel, so no two variants sound alike.
std::vector<Syllable> LayoutOf(const VoiceId& id) {
  const VoiceGroup& group = kGroups[id.group];
  // For variants 0 to 4 the step below gives 0.91, 1.045, 0.955, 1.09 and 1.0, then it repeats.
  // Variants five apart share a step but differ in parity, which the cases below use to vary the
  // contour.
  const int v = id.variant;
  // A small pitch step per variant, spread over the range.
  const double shift = 1.0 + 0.045 * double((v * 3) % 5 - 2);
  std::vector<Syllable> out;
  switch (group.kind) {
    case Kind::kShake:
    case Kind::kHardShake: {
      // "mm-mm!": two or three short syllables bobbing up and down.
      const bool hard = group.kind == Kind::kHardShake;
      const int count = hard ? 3 : 2 + v % 2;
      const double length = hard ? 0.12 : 0.11 + 0.02 * (v % 3);
      const double swing = hard ? 0.14 : 0.07 + 0.015 * (v % 4);
      const Vowel vowel = hard ? Vowel::kAh
                               : (v % 3 == 0   ? Vowel::kMm
                                  : v % 3 == 1 ? Vowel::kOh
                                               : Vowel::kAh);
      double sign = (v / 2) % 2 == 0 ? 1.0 : -1.0;
      for (int i = 0; i < count; ++i) {
        // Odd variants drift up from syllable to syllable and even ones down: the third syllable
        // of a hard shake sits at 1.16 or 0.84 times shift.
        const double base = shift * (1.0 + (hard ? 0.08 : 0.03) * (v % 2 ? i : -i));
        out.push_back({0.02 + i * (length + 0.035), length, base * (1.0 + sign * swing),
                       base * (1.0 - sign * swing), vowel, vowel, hard ? 1.0 : 0.85});
        sign = -sign;
      }
      break;
    }
    case Kind::kSuccess: {
      // "yay": a rise, alone or after a short lead-in.
      const double top = 1.25 + 0.06 * (v % 3);
      if (v % 2 == 0) {
        out.push_back(
            {0.02, 0.42 + 0.04 * (v % 3), 0.95 * shift, top * shift, Vowel::kEe, Vowel::kAh, 1.0});
      } else {
        out.push_back({0.02, 0.15, 1.0 * shift, 1.08 * shift, Vowel::kMm, Vowel::kOh, 0.7});
        out.push_back({0.21, 0.38 + 0.03 * (v % 3), 1.05 * shift, (top + 0.08) * shift, Vowel::kEe,
                       Vowel::kAh, 1.0});
      }
      break;
    }
    case Kind::kFailure: {
      // "aww": a sigh downwards, alone or after a short "oh".
      const double bottom = 0.74 - 0.03 * (v % 3);
      if (v % 2 == 0) {
        out.push_back({0.02, 0.5 + 0.05 * (v % 3), 1.12 * shift, bottom * shift, Vowel::kAh,
                       Vowel::kOh, 1.0});
      } else {
        out.push_back({0.02, 0.16, 1.06 * shift, 1.0 * shift, Vowel::kOh, Vowel::kOh, 0.75});
        out.push_back({0.22, 0.42 + 0.04 * (v % 3), 1.02 * shift, (bottom - 0.03) * shift,
                       Vowel::kAh, Vowel::kOh, 1.0});
      }
      break;
    }
    case Kind::kGo: {
      // "o-kay!", "on it!", "right!", "coming!", "sure!": a short lead-in
      // (or none) and a bright syllable that lifts.
      static const Vowel kFirst[5] = {Vowel::kOh, Vowel::kOh, Vowel::kAh, Vowel::kAh, Vowel::kOh};
      static const Vowel kSecond[5] = {Vowel::kEe, Vowel::kEe, Vowel::kEe, Vowel::kEe, Vowel::kAh};
      // Variants 2 and 4 have a single syllable that glides from kFirst to kSecond. The others
      // speak kFirst as the lead-in and hold kSecond through the main syllable.
      const bool lead = v != 2 && v != 4;
      double at = 0.02;
      if (lead) {
        out.push_back({at, 0.11, 0.98 * shift, 1.02 * shift, kFirst[v], kFirst[v], 0.8});
        at += 0.14;
      }
      const double top = 1.22 + 0.04 * (v % 3);
      out.push_back({at, 0.26 + 0.02 * (v % 2), 1.08 * shift, top * shift,
                     lead ? kSecond[v] : kFirst[v], kSecond[v], 1.0});
      break;
    }
  }
  return out;
}

// Gives the end of the last syllable plus 30 ms of silence, in seconds. The main syllable of
// LumraGo1 runs from 0.16 s to 0.42 s, so that file lasts 0.45 s.
double LengthOf(const VoiceId& id) {
  double end = 0.0;
  for (const Syllable& s : LayoutOf(id)) end = std::max(end, s.start + s.length);
  return end + 0.03;
}

// A harmonic tone whose harmonics are weighted by three formant resonances,
// with vibrato, an attack and a release per syllable.
void SynthVoice(const VoiceId& id, std::vector<float>& out, int rate) {
  const VoiceGroup& group = kGroups[id.group];
  const Timbre timbre = TimbreOf(group.character);
  constexpr int kMaxHarmonics = 48;
  constexpr double kTopFrequency = 4000.0;
  constexpr long kWeightStep = 32;  // samples between formant updates
  // Syllables are added into out, so the buffer has to arrive zeroed. LayoutOf returns the same
  // syllables that LengthOf measured, so they fit.
  for (const Syllable& syl : LayoutOf(id)) {
    const Formants from = FormantsOf(syl.vowelFrom);
    const Formants to = FormantsOf(syl.vowelTo);
    const long first = long(syl.start * rate);
    const long count = long(syl.length * rate);
    const long attack = long(0.03 * rate);
    const long release = long(0.07 * rate);
    double phase = 0.0;
    double weights[kMaxHarmonics] = {};
    int harmonics = 0;
    for (long i = 0; i < count && first + i < long(out.size()); ++i) {
      const double x = double(i) / count;
      const double t = double(i) / rate;
      // An eased glide between the two pitches.
      const double glide = x * x * (3.0 - 2.0 * x);
      const double pitch = timbre.pitch * (syl.pitchFrom + (syl.pitchTo - syl.pitchFrom) * glide) *
                           (1.0 + timbre.vibratoDepth * std::sin(kTwoPi * timbre.vibratoRate * t));
      // Wrapping at a full turn is inaudible because each harmonic uses a whole multiple k of this
      // phase. Sharing one phase keeps the harmonics locked together.
      phase = std::fmod(phase + kTwoPi * pitch / rate, kTwoPi);
      // The weights are costly to compute, so they are renewed every 32 samples, about 1.5 ms.
      // This runs at i = 0, so harmonics is set before its first use.
      if (i % kWeightStep == 0) {
        // At 320 Hz the 4000 Hz limit allows 12 harmonics. Below about 83 Hz the array size
        // decides instead: a grandpa sigh sinking to 68 Hz would want 58 and gets 48.
        harmonics = std::min(kMaxHarmonics, int(kTopFrequency / pitch));
        for (int k = 1; k <= harmonics; ++k) {
          const double h = k * pitch;
          double gain = 0.0;
          for (int f = 0; f < 3; ++f) {
            const double centre = timbre.formantScale *
                                  (from.frequency[f] + (to.frequency[f] - from.frequency[f]) * x);
            const double level = from.gain[f] + (to.gain[f] - from.gain[f]) * x;
            // The peak widens with its frequency: about 122 Hz for a centre of 780 Hz. A harmonic
            // that far off the centre gets half the level.
            const double width = 60.0 + 0.08 * centre;
            const double d = (h - centre) / width;
            gain += level / (1.0 + d * d);
          }
          weights[k - 1] = gain / std::pow(double(k), 0.7);
        }
      }
      double sample = 0.0;
      for (int k = 1; k <= harmonics; ++k) sample += weights[k - 1] * std::sin(k * phase);
      double env = syl.loudness;
      // Raised-cosine ramps, 30 ms in and 70 ms out, bring both ends to zero and hide the phase
      // restarting in each syllable. The shortest syllable is 0.11 s; under 0.1 s the ramps would
      // overlap and full loudness would not be reached.
      if (i < attack) env *= 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * double(i) / attack);
      if (count - 1 - i < release)
        env *= 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * double(count - 1 - i) / release);
      // Swings at 7 Hz between full loudness and 1 - tremoloDepth, which is 0.75 for the granny.
      env *= 1.0 - timbre.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * 7.0 * t));
      out[size_t(first + i)] += float(env * sample);
    }
  }
  Finish(out, 0.5);
}

// Bakes the voice's index into the function itself, because a plain function pointer with these
// two parameters has no room to carry it.
template <size_t Index>
void SynthVoiceAt(std::vector<std::vector<float>>& s, int rate) {
  SynthVoice(kVoices[Index], s[0], rate);
}

template <size_t... Index>
constexpr std::array<void (*)(std::vector<std::vector<float>>&, int), sizeof...(Index)> VoiceSynths(
    std::index_sequence<Index...>) {
  return {SynthVoiceAt<Index>...};
}

}  // namespace

std::vector<Sound> HospitalSounds() {
  std::vector<Sound> all = {
      {"Media/Audio/MenuWindowFlyIn.ogg", 1, kRate, FramesFor(0.45), SynthWhoosh},
      {"Media/Audio/PatientFailed.ogg", 1, kRate, FramesFor(0.8), SynthFailedJingle},
      {"Media/Audio/PatientSymptomShow.ogg", 1, kRate, FramesFor(0.2), SynthPop},
      {"Media/Audio/PatientTreated.ogg", 1, kRate, FramesFor(0.8), SynthTreatedJingle},
      {"Media/Audio/PutBack.ogg", 1, kRate, FramesFor(0.3), SynthThump},
  };
  static constexpr auto kSynths = VoiceSynths(std::make_index_sequence<kVoiceCount>());
  // One index picks name and length from kVoices and the function from kSynths, so both must keep
  // the same order. Index 3 gives PatientSuccess_Woman1.ogg, 0.02 + 0.42 + 0.03 = 0.47 s long.
  for (size_t i = 0; i < kVoices.size(); ++i) {
    const VoiceId& id = kVoices[i];
    all.push_back({std::string(kGroups[id.group].prefix) + std::to_string(id.variant + 1) + ".ogg",
                   1, kRate, FramesFor(LengthOf(id)), kSynths[i]});
  }
  return all;
}
