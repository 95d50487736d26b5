// The furniture of the pack's hospitals, drawn by the pack builder:
// - "ap_closet.dds": 4 closets of 64 x 112 in a row, one per closet kind: a
//   medicine cabinet with glass doors, the staff lockers, a wooden wardrobe,
//   open shelves of folded linen;
// - "ap_plant.dds" 48 x 80: a leafy plant in a terracotta pot;
// - "ap_water.dds": 4 cells of 48 x 96, the water cooler with bubbles rising
//   through its bottle (animation 18);
// - "ap_food.dds" 64 x 96: a snack machine, lit, its shelves full;
// - "ap_television.dds": 4 cells of 80 x 64, a television on its stand
//   showing a cartoon, a bird flying over the hills (animation 188);
// - "ap_garbage.dds" 40 x 48: a pedal bin.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> AmenityPictures();

constexpr int kClosetW = 64, kClosetH = 112;
constexpr int kPlantW = 48, kPlantH = 80;
constexpr int kWaterW = 48, kWaterH = 96;
constexpr int kFoodW = 64, kFoodH = 96;
constexpr int kTelevisionW = 80, kTelevisionH = 64;
constexpr int kGarbageW = 40, kGarbageH = 48;
