// The menus' short sounds, synthesised by the pack builder.
#pragma once

#include <vector>

#include "Sounds.h"

// "Media/Audio/MenuTick.ogg": a soft 45 ms tick (the cursor comes over a
// button). "Media/Audio/MenuSelect.ogg": a 0.4 s two-note chime (a press).
std::vector<Sound> MenuSounds();
