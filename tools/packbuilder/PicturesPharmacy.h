// The pharmacy counter and its parts, drawn by the pack builder.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/ap_pharmacy.dds": the ground floor's counter, 4 x 2 cells
// of kCounterW x kCounterH: its top (where the shelf items lie) above a front
// of three drawers and a cabinet; cell 0 idle, cells 1-7 the drawers opening
// one after the other while the pharmacist searches.
// "ap_pharmacy_upper.dds" and "farmacia_miniBalcao1..7.dds": the smaller
// counter of the upper floors on the same grid, plain and in each hospital's
// colours.
// "ap_pharmacy_back.dds": the wall shelves behind the counter, 2 cells of
// kShelvesW x kShelvesH: 0 nearly bare, 1 stocked (the one shown).
// "ap_pharmacy_wall.dds" and "farmacia_balcao1..7.dds": the board above the
// shelves with the green cross, kBoardW x kBoardH, plain and per hospital.
// "ap_pharmacist.dds": the pharmacist from the waist up, 4 x 2 cells of
// kPharmacistW x kPharmacistH: 0-3 waiting (3 blinks), 4-7 handing a box over.
// "Hospitals/ap_pharmacy_front.dds" and "Hospitals/sign_1..7_short.dds": the
// sign on the counter's front, kSignW x kSignH.
std::vector<Picture> PharmacyPictures();

// The wall shelves with their boxes and bottles, kShelvesW x kShelvesH at the
// origin: also painted on the walls of the upper floors behind their counter.
void DrawPharmacyShelves(cairo_t* cr, bool stocked);

constexpr int kCounterW = 152;
constexpr int kCounterH = 96;
constexpr int kShelvesW = 156;
constexpr int kShelvesH = 100;
constexpr int kBoardW = 176;
constexpr int kBoardH = 48;
constexpr int kPharmacistW = 64;
constexpr int kPharmacistH = 80;
constexpr int kSignW = 104;
constexpr int kSignH = 30;
