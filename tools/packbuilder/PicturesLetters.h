// The letters the player reads between hospitals and at the end, drawn by
// the pack builder: "Media/Textures/Hospitals/Letter_<n>.dds", kLetterW x
// kLetterH. Letter_2 to Letter_7 come from the next hospital (n - 1,
// 0-based): a sheet of letter paper with that hospital's letterhead and
// crest, a date and greeting written by hand, faint ruled lines where the
// game writes the text, a handwritten signature and the hospital's rubber
// stamp. Letter_8 is the president's: cream paper in a gold border, a
// laurel crest, a ribboned seal and a grander signature. Around the sheet
// it is transparent; the game writes the text inside the margins 50 (left
// and right), 140 (top) and 100 (bottom).
#pragma once

#include <vector>

#include "Pictures.h"

constexpr int kLetterW = 440;
constexpr int kLetterH = 540;

std::vector<Picture> LetterPictures();

// Draws letter n (2 to 8) on a kLetterW x kLetterH surface.
void DrawLetterPicture(cairo_t* cr, int n);
