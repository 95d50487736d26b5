// The main menu's and the menu screens' pictures, drawn by the pack builder:
//   "Media/Textures/Menu/Main/main_background.dds" 960 x 600: a hospital on a
//       sunny morning, lawn, trees and an ambulance at the door; centred, so an
//       800-wide screen shows its middle;
//   "Media/Textures/Menu/Main/main_logo.dds" 380 x 190: the game's name with
//       a heart-and-cross badge and a pulse line;
//   "Media/Textures/Menu/Main/mainmenu_border.dds" 270 x 340: a clipboard the
//       menu's buttons are stacked on;
//   "Media/Textures/gui/menuBGbig.dds" 440 x 460 and
//   "Media/Textures/gui/menuBGbigLarger.dds" 580 x 510: framed chart panels
//       of the profile, credits and best-nurses screens.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> MenuPictures();

// A red cross on a white disc of radius r, the hospital's sign.
void CrossSign(cairo_t* cr, double cx, double cy, double r);

// The four start-up pictures, each 480 x 320 on a transparent ground: the
// portal ("Media/Textures/gui/portal.dds") and the marks of the publisher,
// the engine and the sound studio ("logoPalvex.dds", "logoKA.dds",
// "logoCorvo.dds").
std::vector<Picture> MenuLogoPictures();
