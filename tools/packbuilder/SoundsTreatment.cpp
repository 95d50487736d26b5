#include "SoundsTreatment.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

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

// ---- the machines at work -------------------------------------------------------
// The loops are made of whole periods over their length (tones of whole
// hertz, tremolos of whole cycles) and of sounds that rise and die inside it,
// so that each runs on into its own start without a click.

// A tone of whole hertz with a few harmonics, its loudness swinging by depth
// at rate (whole cycles per second too), silent at the loop's start.
void AddLoopTone(std::vector<float>& out, int frequency, double amplitude, double harmonics,
                 int rate, double depth) {
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double phase = kSynthTwoPi * frequency * t;
    double wave = std::sin(phase);
    for (int k = 2; k <= 4; ++k) wave += harmonics / k * std::sin(k * phase);
    const double swing = rate > 0 ? 0.5 - 0.5 * std::cos(kSynthTwoPi * rate * t) : 1.0;
    out[i] += float(amplitude * (1.0 - depth + depth * swing) * wave);
  }
}

// Noise whose loudness swings at rate whole cycles per second, from silence
// at the loop's start.
void AddLoopHiss(std::vector<float>& out, uint32_t seed, int rate, double brightness,
                 double amplitude) {
  WhiteNoise noise{seed};
  double low = 0.0;
  const double k = 0.02 + 0.9 * (1.0 - brightness);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double white = noise.Next();
    low += (1.0 - k) * (white - low);
    const double sample = brightness > 0.5 ? white - low : low;
    out[i] += float(amplitude * (0.5 - 0.5 * std::cos(kSynthTwoPi * rate * t)) * sample);
  }
}

// Scales a loop to the peak, keeping its ends as they are.
void FinishLoop(std::vector<float>& s, double peak) {
  float highest = 0.0f;
  for (float v : s) highest = std::max(highest, std::fabs(v));
  if (highest <= 0.0f) return;
  const float gain = float(peak / highest);
  for (float& v : s) v *= gain;
}

// The bed's monitor: a quiet beep each second over a soft hum.
void SynthBedLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 110, 0.05, 0.3, 0, 0.0);
  for (double at : {0.3, 1.3}) AddSoftNote(out, kRate, at, 0.35, 880.0, 0.4, 10.0, 0.0);
  FinishLoop(out, 0.4);
}

// The X-ray: the tube's buzz swelling twice, a shutter clack and the
// film's rising whine.
void SynthXrayLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 100, 0.25, 0.8, 1, 0.6);
  AddGlide(out, 0.2, 0.7, 600.0, 1400.0, 0.25, 0.1, 0.0);
  AddGlide(out, 1.2, 0.7, 600.0, 1400.0, 0.25, 0.1, 0.0);
  AddTick(out, 1.0, 1200.0, 0.5);
  FinishLoop(out, 0.5);
}

// The CAT scanner: its ring whooshing round twice a second over a low hum.
void SynthCatLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 80, 0.2, 0.5, 0, 0.0);
  AddLoopHiss(out, 0x7e11e101u, 2, 0.3, 0.6);
  AddLoopTone(out, 320, 0.08, 0.0, 2, 1.0);
  FinishLoop(out, 0.5);
}

// The treadmill at walking pace: the belt's rumble and two steps a second.
void SynthTreadmillWalk(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 50, 0.15, 0.9, 0, 0.0);
  AddLoopTone(out, 150, 0.05, 0.0, 0, 0.0);
  for (double at : {0.1, 0.6}) AddGlide(out, at, 0.12, 160.0, 70.0, 0.7, 0.4, 30.0);
  FinishLoop(out, 0.45);
}

// The treadmill running fast: the motor's whine and four quick steps.
void SynthTreadmillRun(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 220, 0.12, 0.6, 4, 0.3);
  AddLoopTone(out, 60, 0.15, 0.9, 0, 0.0);
  for (double at : {0.05, 0.3, 0.55, 0.8}) AddGlide(out, at, 0.1, 200.0, 90.0, 0.6, 0.4, 40.0);
  FinishLoop(out, 0.5);
}

// The eye examination: the lens wheel's soft servo, a click each time a
// lens drops into place.
void SynthEyesLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 440, 0.12, 0.2, 1, 1.0);
  for (double at : {0.45, 0.95, 1.45, 1.9}) AddTick(out, at, 2400.0, 0.3);
  AddHiss(out, 0x7e11e102u, 1.6, 0.25, 0.8, 0.2);
  FinishLoop(out, 0.45);
}

// The psychiatrist's couch: a slow dreamy chord breathing in and out.
void SynthPsyLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 220, 0.2, 0.2, 1, 0.7);
  AddLoopTone(out, 277, 0.14, 0.1, 1, 0.9);
  AddLoopTone(out, 330, 0.12, 0.1, 2, 0.8);
  AddSoftNote(out, kRate, 0.5, 0.8, 660.0, 0.2, 3.0, 0.0);
  FinishLoop(out, 0.4);
}

// The chemotherapy pump: its soft hum, a drop falling twice.
void SynthChemoLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 90, 0.12, 0.5, 2, 0.5);
  for (double at : {0.4, 1.4}) AddGlide(out, at, 0.09, 700.0, 1500.0, 0.6, 0.1, 30.0);
  FinishLoop(out, 0.45);
}

// The baby scanner: a quick little heartbeat through the probe's whoosh.
void SynthBabyLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  const double beat = 3.0 / 7.0;
  for (int i = 0; i < 7; ++i) {
    AddHiss(out, 0x7e11e103u + uint32_t(i), 0.03 + beat * i, 0.16, 0.2, 0.5);
    AddGlide(out, 0.05 + beat * i, 0.12, 120.0, 80.0, 0.4, 0.3, 0.0);
  }
  AddLoopTone(out, 60, 0.05, 0.0, 0, 0.0);
  FinishLoop(out, 0.45);
}

// The dentist's drill: a high whine wavering as it bites.
void SynthDentistLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 2000, 0.2, 0.4, 4, 0.4);
  AddLoopTone(out, 2100, 0.08, 0.0, 2, 1.0);
  AddLoopHiss(out, 0x7e11e104u, 4, 0.9, 0.12);
  FinishLoop(out, 0.4);
}

// The heart monitor: a beep each second over the trace's hum.
void SynthHeartLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 120, 0.04, 0.2, 0, 0.0);
  AddSoftNote(out, kRate, 0.2, 0.18, 1000.0, 0.6, 6.0, 0.0);
  FinishLoop(out, 0.45);
}

// The defibrillator: its charge whining up, then the shock.
void SynthHeartShock(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddGlide(out, 0.0, 0.8, 400.0, 2400.0, 0.35, 0.2, 0.0);
  AddGlide(out, 0.82, 0.3, 90.0, 40.0, 0.9, 0.3, 14.0);
  AddHiss(out, 0x7e11e105u, 0.8, 0.15, 0.9, 0.6);
  FinishSound(out, kRate, 0.5);
}

// The operating theatre: the vitals' beep each second and the breathing
// machine's slow push and sigh.
void SynthOperationLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopHiss(out, 0x7e11e106u, 1, 0.2, 0.5);
  for (double at : {0.1, 1.1}) AddSoftNote(out, kRate, at, 0.2, 1318.5, 0.4, 8.0, 0.0);
  AddLoopTone(out, 70, 0.06, 0.3, 0, 0.0);
  FinishLoop(out, 0.45);
}

// The ultrasound: a sonar sweep each second over its fan.
void SynthUltraLoop(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddLoopTone(out, 140, 0.05, 0.2, 0, 0.0);
  for (double at : {0.1, 1.1}) AddGlide(out, at, 0.6, 600.0, 950.0, 0.4, 0.05, 0.0);
  FinishLoop(out, 0.45);
}

// The couch's lamp switched on with a click, a warm rising note.
void SynthQuick(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddTick(out, 0.02, 1500.0, 0.6);
  AddGlide(out, 0.08, 0.6, 300.0, 600.0, 0.4, 0.3, 0.0);
  AddSoftNote(out, kRate, 0.55, 0.4, 1174.7, 0.4, 6.0, 0.0);
  FinishSound(out, kRate, 0.5);
}

// The bed's sheets gathered up: a cloth swish and a soft flap.
void SynthSheetsPickUp(std::vector<std::vector<float>>& s, int) {
  std::vector<float>& out = s[0];
  AddHiss(out, 0x7e11e107u, 0.0, 0.3, 0.4, 0.7);
  AddHiss(out, 0x7e11e108u, 0.25, 0.2, 0.2, 0.5);
  AddGlide(out, 0.3, 0.12, 150.0, 80.0, 0.5, 0.3, 25.0);
  FinishSound(out, kRate, 0.5);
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

std::vector<Sound> MachineWorkSounds() {
  return {
      {"Media/Audio/TreatmentBed.ogg", 1, kRate, 2 * kRate, SynthBedLoop},
      {"Media/Audio/TreatmentQuick.ogg", 1, kRate, Frames(1.0), SynthQuick},
      {"Media/Audio/BedSheetsPickUp.ogg", 1, kRate, Frames(0.6), SynthSheetsPickUp},
      {"Media/Audio/TreatmentXray.ogg", 1, kRate, 2 * kRate, SynthXrayLoop},
      {"Media/Audio/TreatmentCAT.ogg", 1, kRate, 2 * kRate, SynthCatLoop},
      {"Media/Audio/TreatmentTreadmill1.ogg", 1, kRate, kRate, SynthTreadmillWalk},
      {"Media/Audio/TreatmentTreadmill2.ogg", 1, kRate, kRate, SynthTreadmillRun},
      {"Media/Audio/TreatmentEyes.ogg", 1, kRate, 2 * kRate, SynthEyesLoop},
      {"Media/Audio/TreatmentPsy.ogg", 1, kRate, 2 * kRate, SynthPsyLoop},
      {"Media/Audio/TreatmentChemo.ogg", 1, kRate, 2 * kRate, SynthChemoLoop},
      {"Media/Audio/TreatmentBaby.ogg", 1, kRate, 3 * kRate, SynthBabyLoop},
      {"Media/Audio/TreatmentDentist.ogg", 1, kRate, kRate, SynthDentistLoop},
      {"Media/Audio/TreatmentHeart1.ogg", 1, kRate, kRate, SynthHeartLoop},
      {"Media/Audio/TreatmentHeart2.ogg", 1, kRate, Frames(1.2), SynthHeartShock},
      {"Media/Audio/TreatmentOperation.ogg", 1, kRate, 2 * kRate, SynthOperationLoop},
      {"Media/Audio/TreatmentUltra.ogg", 1, kRate, 2 * kRate, SynthUltraLoop},
  };
}

bool IsMachineWorkLoop(const std::string& name) {
  return name != "Media/Audio/TreatmentQuick.ogg" && name != "Media/Audio/BedSheetsPickUp.ogg" &&
         name != "Media/Audio/TreatmentHeart2.ogg";
}
