// The patients' pictures, drawn by the pack builder: one body sheet per kind,
// one head sheet per head, the hearts, the symptom balloon, the machine icons
// of the balloon, the number digits and the rain umbrella.
#pragma once

#include <vector>

#include "Pictures.h"

// Body sheets "Media/Textures/patient_body<kind>.dds" (kinds 0-10): 4 x 4
// cells of 64 x 96, the feet on the bottom edge, the neck 88 x scale above it:
// 0-3 walking, 4 seated, 5 lying (on its back, seen from the foot end), 6-10
// swinging (8 hangs straight), 11-12 standing, 13-15 cheering. Head sheets
// "Media/Textures/patient_head<head>.dds" (heads 0-7): 3 x 3 cells of 48 x 48,
// the head centred: 0 calm, 1 blinking, 2-3 sad, 4 collapsed, 5-6 happy, 7-8
// startled.
std::vector<Picture> PatientPictures();
