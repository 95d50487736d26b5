// The sounds of a stage, synthesised by the pack builder: the shell lifting
// off the building and coming down over it, the clock of the day's last
// quarter, and the fanfares of the goal and the expert goal.
#pragma once

#include <vector>

#include "Sounds.h"

// Mono 22050 Hz, in "Media/Audio/": "HospitalUncover.ogg" (an airy rise under
// an arpeggio climbing a major chord), "HospitalCover.ogg" (the same falling),
// "TimeRunningOut.ogg" (a one-second tick-tock that loops without a seam),
// "GoodGoing.ogg" (a short bright fanfare) and "GoodGoingExpert.ogg" (a longer
// one that ends in a shimmering chord).
std::vector<Sound> StageSounds();
