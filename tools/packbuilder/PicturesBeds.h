// The hospital bed and the quick-treatment couch, drawn by the pack builder
// as the player sees them from the foot end, a patient's head on the pillow.
//
// "Media/Textures/ap_bed.dds": kBedCells cells of kBedW x kBedH in a row:
// 0 a clean bed with its blanket turned down, 1 the clean, made bed, 2 the
// empty bed left dirty (crumpled, stained sheet, blanket thrown back), 3 what
// covers a patient lying in it (blanket, side rails, foot board; clear where
// the head and pillow show), 4 the clean bed highlighted.
// "Media/Textures/montage_camas.dds": 3 x 2 cells of the bed's size: the
// dirty sheet on the mattress (5) and, before it, its steps from spread (4)
// to bundled up (0).
// "Media/Textures/ap_bed_info.dds": 5 cells of kBedMonitorW x kBedMonitorH,
// the monitor beside the bed: 0 off, 1 starting, 2-3 beating while the bed
// treats, 4 watching.
// "Media/Textures/ap_bed_info<1-4>.dds": 5 cells of kBedDripW x kBedDripH,
// the drip of each bed-treatment kind hung behind the bed's head in the
// colour and number of its bed prescription (picture 1 kind 3 green, 2 kind
// 2 blue, 3 kind 4 yellow, 4 kind 1 red): 0 waiting, 2 a drop forming, 1 the
// drop falling, 3 and 4 the bag emptying.
// "Media/Textures/ap_quicktreat.dds": kCouchCells cells of kCouchW x kCouchH
// in 4 x 2: 0 idle, 1 highlighted, 2 the paper sheet used and torn, 3-6 the
// warming lamp over it glowing and sweeping while it treats.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> BedPictures();

constexpr int kBedW = 112;
constexpr int kBedH = 128;
constexpr int kBedCells = 5;
constexpr int kBedMonitorW = 36;
constexpr int kBedMonitorH = 44;
constexpr int kBedDripW = 32;
constexpr int kBedDripH = 56;
constexpr int kCouchW = 112;
constexpr int kCouchH = 112;
constexpr int kCouchCells = 7;
