// The push-button sheets and the value box, drawn by the pack builder as
// rounded panels. A sheet's frames sit side by side: normal, highlighted,
// pressed. Outside the rounded outline the pixels are fully transparent, so
// pixel-exact hit tests miss the corners.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/gui/montage_mediobutton.dds": 3 frames of 200 x 52 (the
//   menus' buttons, deep blue; the face fills the middle 36 rows, so buttons
//   stacked closer than their height do not overlap).
// "Media/Textures/gui/montage_insertbutton.dds": one 200 x 44 cream value box.
std::vector<Picture> ButtonPictures();

// The cream value box beside a button (a name, a number), drawn to any size.
void DrawInsertBox(cairo_t* cr, int width, int height);
