// Small hospital sheets drawn by the pack builder: the action-point check
// boxes, the carried items, the prescription marks and the floor signs.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/checkboxes.dds": 3 x 1 cells of 48 x 48: 0 empty, 1 ticked
// (the one shown), 2 ticked and lit.
// "Media/Textures/compse_prescription.dds": 3 x 3 cells of 40 x 40: 0 bed
// prescription, 1 spare, 2 coffee, 3 dirty sheets, 4 toolbox, 5-8 bed
// prescription kinds 1-4.
// "Media/Textures/recipies.dds": 5 x 4 cells of 40 x 40: 0-14 the patient
// marks (cell f carries the shown number 15 - f), 15 the highlight ring, 16
// the blank prescription, 17-19 spare.
// "Media/Textures/gui/elevator_numbers.dds": 3 x 2 cells of 32 x 24: 0-3
// floors 4 to 1 (cell 3 is the ground floor), 4 no such floor.
std::vector<Picture> HospitalPictures();

// Sheet layouts, shared with the tests.
constexpr int kCheckBoxCell = 48;
constexpr int kItemCell = 40;
constexpr int kRecipeCell = 40;
constexpr int kFloorSignW = 32;
constexpr int kFloorSignH = 24;
