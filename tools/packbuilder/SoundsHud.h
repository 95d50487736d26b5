// The head-up display's sounds, synthesised by the pack builder (mono,
// 22050 Hz):
//   "Media/Audio/PatientCoinMeter.ogg": 0.3 s, a bright two-note coin blip
//       (a short high tone, then one a fourth higher ringing out), played
//       each time a low-health alert lights up.
// The money counter's rising sound, "Media/Audio/ScoreCount.ogg", is the
// results screen's counting loop.
#pragma once

#include <vector>

#include "Sounds.h"

std::vector<Sound> HudSounds();
