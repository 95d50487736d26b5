// The vehicles of the pack's hospitals, drawn by the pack builder:
// - "ambulance.dds": 9 cells of 100 x 170 in 4 columns and 3 rows, a white
//   van with red crosses and an orange band, seen from behind and above as
//   it drives up the hospital's drive: cells 0-1 driving with the light bar
//   flashing red and blue, 2-6 its rear doors swinging open on the lit
//   inside, 7-8 parked with open doors in a pulsing glow;
// - "stretcher.dds": 10 cells of 96 x 112 in 4 x 3, a wheeled stretcher with
//   a pillow at its head end, two cells each rolling up-left, up-right,
//   down-left and down-right (its wheels turning), cell 8 parked and seen
//   from its foot end as the beds are, cell 9 its front alone (blanket,
//   rail, wheels), drawn over the patient lying on it;
// - "helicopter.dds": 11 cells of 200 x 120 in 4 x 3, a red and white
//   rescue helicopter facing right: cell 0 standing with still blades, 1-6
//   the rotor spinning up, 7-10 flying nose down under a blurred rotor disc.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> VehiclePictures();

constexpr int kAmbulanceW = 100, kAmbulanceH = 170;
constexpr int kStretcherW = 96, kStretcherH = 112;
constexpr int kHelicopterW = 200, kHelicopterH = 120;
