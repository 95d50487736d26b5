/*
 * Registers a 0.3 s mono coin blip whose second note starts at 0.06 s, just before the first ends
 * at 0.07 s, and fills the rest.
 */
#include "SoundsHud.h"

#include "SynthTools.h"

namespace {

constexpr int kRate = 22050;

void SynthCoinMeter(std::vector<std::vector<float>>& s, int rate) {
  std::vector<float>& mono = s[0];
  AddSoftNote(mono, rate, 0.0, 0.07, 1318.5, 0.6, 18.0, 0.0);   // E6
  AddSoftNote(mono, rate, 0.06, 0.24, 1760.0, 0.8, 14.0, 0.0);  // A6
  FinishSound(mono, rate, 0.7);
}

}  // namespace

std::vector<Sound> HudSounds() {
  return {{"Media/Audio/PatientCoinMeter.ogg", 1, kRate, long(0.3 * kRate), SynthCoinMeter}};
}
