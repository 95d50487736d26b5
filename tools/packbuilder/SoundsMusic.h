// The music pieces the pack builder synthesises: short stereo loops.
#pragma once

#include <vector>

#include "Sounds.h"

// "Media/Audio/mainMenu.ogg" (the menus) and "Media/Audio/workshop.ogg".
std::vector<Sound> MusicSounds();
