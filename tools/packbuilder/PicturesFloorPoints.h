// The points of a floor that every hospital shares, drawn by the pack
// builder: the sliding glass door, the elevator, the waiting chairs, the
// laundry basket and the elevator's floor buttons.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/ap_glassdoor.dds": 4 cells of kGlassDoorW x kGlassDoorH
// in a row, 0 open to 3 shut: two glass leaves slide together in an aluminium
// frame under a red-cross sign; the opening between the posts is clear.
// "ap_elevator.dds": 4 cells of kElevatorW x kElevatorH, 0 open (the lit
// cabin shows) to 3 shut, the floor light above the steel doors.
// "ap_chair.dds": 2 cells of kChairsW x kChairsH: a row of kChairSeats seats
// on one beam, 0 free, 1 lit up under a patient who would sit there.
// "ap_laundry.dds": a laundry cart with its cloth bag, kLaundryW x kLaundryH.
// "gui/elevator_buttons.dds": 3 cells of kLiftButtonW x kLiftButtonH: a round
// call button, 0 normal, 1 lit, 2 pressed in.
std::vector<Picture> FloorPointPictures();

constexpr int kGlassDoorW = 112;
constexpr int kGlassDoorH = 128;
constexpr int kElevatorW = 104;
constexpr int kElevatorH = 136;
constexpr int kChairsW = 184;
constexpr int kChairsH = 80;
constexpr int kChairSeats = 4;
constexpr int kChairSpacing = 46;
constexpr int kLaundryW = 64;
constexpr int kLaundryH = 76;
constexpr int kLiftButtonW = 44;
constexpr int kLiftButtonH = 40;
