// The sheets of the action points (machines, desks, counters, furniture),
// drawn by the pack builder as placeholders: every kind has a shape and a
// colour of its own and its name written on it. The frames of a sheet sit
// side by side in one row:
// - machines, the triage desk and the pharmacy counter: 0 idle, 1 busy (lit),
//   2 broken (greyed, crossed), 3 highlighted (glowing outline);
// - the chair: 0 free, 1 highlighted; the glass door and the elevator: 0 open
//   to 3 shut; the closets: one variant per frame; the bed's information
//   sheet: 0 to 3 treatment steps, 4 resting;
// - everything else: one frame.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> ActionPointPictures();
