// The message boxes' pictures, drawn by the pack builder as plain panels:
//   "Media/Textures/gui/menuBGsmall.dds"      420 x 300, the default panel;
//   "Media/Textures/gui/messagebox.dds"       400 x 240, the name dialog's
//                                             and question boxes' panel;
//   "Media/Textures/gui/montage_insertbuttonround.dds" 260 x 44, the name
//                                             entry's field;
//   "Media/Textures/gui/DAMINIBUTTONS.dds"    420 x 44, the small button
//                                             sheet of the boxes and of the
//                                             screens' Ok buttons: 3 frames
//                                             of 140 x 44 (normal,
//                                             highlighted, pressed);
//   "Media/Textures/Tutorial/tutorial_window.dds" 320 x 220, the tutor's
//                                             window without a button;
//   "Media/Textures/Tutorial/bolacha cara_senhora com figura gastronomica.dds"
//                                             96 x 96, the tutor's face.
#pragma once

#include <cstdint>
#include <vector>

#include "Pictures.h"

std::vector<Picture> MessageBoxPictures();

// A rounded panel: a vertical gradient between two colours, a dark outline
// and a light inner rim.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t top,
           uint32_t bottom, uint32_t outline);
