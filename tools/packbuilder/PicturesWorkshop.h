// The workshop's pictures, drawn by the pack builder.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/Workshop/separator.dds": the round dais on which the
// outfit tab's preview nurse stands, with a soft shadow and a ring of lights.
// "Media/Textures/Workshop/machineupgradesbuttons.dds": the catalogue's item
// tile in 2 x 2 frames of kWorkshopTile: normal, highlighted, pressed,
// disabled.
std::vector<Picture> WorkshopPictures();

// A catalogue cell: 1.25 times the 32-pixel machine icons.
constexpr int kWorkshopTile = 40;
