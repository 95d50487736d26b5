// The sounds of diagnosis and treatment that every machine and the triage
// desk share, synthesised by the pack builder.
#pragma once

#include <string>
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

// Mono 22050 Hz, in "Media/Audio/": what the beds, the couch and the eleven
// machines sound like while they work. "TreatmentBed.ogg" (the bed's monitor),
// "TreatmentXray.ogg", "TreatmentCAT.ogg", "TreatmentTreadmill1.ogg" (walking)
// and "TreatmentTreadmill2.ogg" (running), "TreatmentEyes.ogg",
// "TreatmentPsy.ogg", "TreatmentChemo.ogg", "TreatmentBaby.ogg",
// "TreatmentDentist.ogg", "TreatmentHeart1.ogg", "TreatmentOperation.ogg" and
// "TreatmentUltra.ogg" are loops of whole seconds that run on into their
// start; "TreatmentQuick.ogg" (the couch's lamp), "TreatmentHeart2.ogg" (the
// defibrillator's shock) and "BedSheetsPickUp.ogg" play once.
std::vector<Sound> MachineWorkSounds();
// The sound of that name among them is played looped.
bool IsMachineWorkLoop(const std::string& name);
