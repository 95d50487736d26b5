// The menus' short sounds, synthesised by the pack builder.
#pragma once

#include <vector>

#include "Sounds.h"

// "Media/Audio/MenuTick.ogg": a soft 45 ms tick (the cursor comes over a
// button). "Media/Audio/MenuSelect.ogg": a 0.4 s two-note chime (a press).
// "Media/Audio/MenuButtonFlyIn.ogg" and "MenuButtonFlyOut.ogg": 0.2 s rising
// and falling swishes of the main menu's buttons. "MenuWindowFlyOut.ogg": a
// 0.55 s falling swish of a panel sliding away.
std::vector<Sound> MenuSounds();
