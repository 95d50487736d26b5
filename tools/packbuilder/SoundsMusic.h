// The music pieces the pack builder synthesises: short stereo loops.
#pragma once

#include <vector>

#include "Sounds.h"

// "Media/Audio/mainMenu.ogg" (the menus) and "Media/Audio/workshop.ogg".
std::vector<Sound> MusicSounds();
// "Media/Audio/hospital1.ogg" to "hospital7.ogg": each hospital's own loop of
// four bars (its chords, melody and tempo), and "stressHospital1.ogg" to
// "stressHospital7.ogg": the same played faster over a ticking pulse, for the
// last quarter of a day.
std::vector<Sound> HospitalMusicSounds();
