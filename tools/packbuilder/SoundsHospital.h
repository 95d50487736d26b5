// The hospital's sounds, synthesised by the pack builder: the jingles and
// effects of the ward and the patients' voices.
#pragma once

#include <vector>

#include "Sounds.h"

// Mono 22050 Hz, 0.2-0.8 s each. Single effects: "Media/Audio/MenuWindowFlyIn.ogg"
// (a whoosh), "PatientFailed.ogg" (a falling jingle), "PatientSymptomShow.ogg"
// (a pop), "PatientTreated.ogg" (a rising jingle) and "PutBack.ogg" (a thump).
// Voices, numbered from 1 as "<prefix><n>.ogg": each patient character has its
// own shake (a protest), success ("yay") and failure ("aww") variants, and the
// nurse answers an order with one of five "LumraGo" calls.
std::vector<Sound> HospitalSounds();
