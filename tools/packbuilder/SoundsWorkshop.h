// The workshop's sounds, synthesised by the pack builder.
#pragma once

#include <vector>

#include "Sounds.h"

// "Media/Audio/PlaceUpgrade.ogg": a 0.6 s soft thud of a machine set down
// and a rising three-note chime. "Media/Audio/SellUpgrade.ogg": a 0.7 s till:
// a bell and a shower of coins.
std::vector<Sound> WorkshopSounds();
