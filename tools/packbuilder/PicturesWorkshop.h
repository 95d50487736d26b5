// The workshop's pictures, drawn by the pack builder.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/Workshop/separator.dds": the inset of the buy and sell
// tabs' information panel and the outfit tab's stage: a framed card with a
// tiled floor strip and a rug where the preview nurse stands.
// "Media/Textures/Workshop/machineupgradesbuttons.dds": the catalogue's item
// tile in 2 x 2 frames of kWorkshopTile: normal, highlighted, pressed,
// disabled.
std::vector<Picture> WorkshopPictures();

// A catalogue cell: 1.25 times the 32-pixel machine icons.
constexpr int kWorkshopTile = 40;
