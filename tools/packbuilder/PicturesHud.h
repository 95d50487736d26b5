// The head-up display's pictures, drawn by the pack builder:
//   "Media/Textures/Interfaces/interface_meeterEN.dds" 768 x 104: three
//       cells of 256 x 104, the satisfaction panel: a glass tube with a
//       smiling face on its cap and scale marks beside it, a coin by the
//       money box and a patient by the treated / objective boxes; the
//       second cell has a gold trim and a gold star on the cap (objective
//       reached); the third holds only the pink liquid inside the tube;
//   "Media/Textures/Interfaces/interface_relogio.dds" 192 x 96: the hand
//       (pointing up from the centre of its cell), then the clock face with
//       twelve marks and a red rim;
//   "Media/Textures/Interfaces/interface_stars.dds" 56 x 28: a dark star,
//       then a lit gold one;
//   "Media/Textures/Interfaces/floorbuttonup.dds", "floorbuttondown.dds"
//       112 x 44: a green arrow key pointing up (down), normal and lit;
//   "Media/Textures/Interfaces/floorbutton.dds" 128 x 96: the floor plaque
//       between the arrows, a lift's floor indicator in its middle half;
//   "Media/Textures/Interfaces/floornumbers.dds" 80 x 80: the floor
//       numbers 0 to 3 as amber digits, 2 x 2;
//   "Media/Textures/Interfaces/Infinite.dds" 48 x 24: an infinity sign;
//   "Media/Textures/gui/doughnut.dds" 128 x 64: an alert ring, pale, then
//       glowing red.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> HudPictures();
