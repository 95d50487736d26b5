// The shells of the hospitals, drawn by the pack builder:
// "Media/Textures/Hospitals/shell_<h>.dds", kFloorPictureW x kFloorPictureH,
// the building seen from the street as it stands over the ground floor's
// picture: its storeys with their windows, the roof, the entrance with its
// glass doors, canopy and red cross, and the hospital's name on a board. The
// game lays it over the building while a hospital opens and closes; around
// the building it is transparent.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> ShellPictures();

// Draws the shell of hospital (0-based) on a kFloorPictureW x kFloorPictureH
// surface.
void DrawShellPicture(cairo_t* cr, int hospital);
