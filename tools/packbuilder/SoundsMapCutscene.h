// The sounds of the map screen and the cutscenes, synthesised by the pack
// builder.
#pragma once

#include <vector>

#include "Sounds.h"

// Mono 22050 Hz: "Media/Audio/MapPlaneFlight.ogg" (3.5 s of a propeller
// plane passing), "cutsceneLetter.ogg" (a two-note bell), "cutscenePlane.ogg"
// (3 s of an airliner's roar rising as it takes off or lands) and
// "cutsceneCheer.ogg" (a short fanfare with clapping). Stereo:
// "Media/Audio/musicCutscene1.ogg", a 15 s waltz that loops.
std::vector<Sound> MapCutsceneSounds();
