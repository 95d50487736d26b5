// The sounds of diagnosis and treatment that every machine and the triage
// desk share, synthesised by the pack builder.
#pragma once

#include <vector>

#include "Sounds.h"

// Mono 22050 Hz, in "Media/Audio/":
// "PrescriptionDelivery.ogg" (a paper handed over and a bright two-note
// chime: the treatment can start), "MachineBreak.ogg" (a zap and crackle,
// the motor winding down, a clunk), "MachineFix.ogg" (a wrench ratcheting,
// two knocks, the motor coming back and a rising ding) and
// "TreatmentDiagnosis.ogg" (a looped 1.2 s of a patient monitor's soft
// double beep over a quiet hum of whole periods: its end runs on into its
// start without a click).
std::vector<Sound> TreatmentSounds();

// The diagnosis loop's length in samples: whole periods of its hum.
constexpr long kDiagnosisLoopFrames = 26460;  // 1.2 s at 22050 Hz
