// The mouse cursor's sheet, drawn by the pack builder.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/cursor.dds": three 48 x 48 frames side by side (idle,
// pressed, holding). The pointing finger's tip is pixel (3, 7) of the idle
// and pressed frames; the pinching grip is pixel (9, 32) of the holding ones.
std::vector<Picture> CursorPictures();
