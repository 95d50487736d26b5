// The sheets of the action points (machines, desks, counters, furniture),
// drawn by the pack builder as placeholders: every kind has a shape and a
// colour of its own and its name written on it. The frames of a sheet sit
// side by side in one row:
// - machines and the triage desk: 0 idle, 1 busy (lit), 2 broken (greyed,
//   crossed), 3 highlighted (glowing outline);
// - the closets: one variant per frame; the bed's information sheet: 0 to 3
//   treatment steps, 4 resting;
// - everything else: one frame.
// The points every floor has (the pharmacy, the doors, the chairs, the
// laundry) are drawn as they look: PicturesPharmacy.h, PicturesFloorPoints.h.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> ActionPointPictures();
