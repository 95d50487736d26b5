// The in-game screens' pictures, drawn by the pack builder:
//   "Media/Textures/Menu/Game/interface background.dds" 300 x 330: the pause
//       menu's board, room for five stacked buttons, a steaming coffee cup
//       and a pause sign at its foot;
//   "Media/Textures/gui/menuObjectives.dds" 480 x 400: the day's chart, a
//       calendar page and a sun beside the description, a ruled line above
//       the objectives;
//   "Media/Textures/gui/insertbuttonSmall.dds" 96 x 28: the small value box
//       of the result rows;
//   "Media/Textures/gui/menuBGHappy.dds" 600 x 420: the end of the day's
//       results card, balloons in its upper corners and bunting under the
//       title;
//   "Media/Textures/Menu/nurse_poses.dds" 340 x 500: Lumra standing in four
//       cells of 170 x 250, 2 x 2: calm with her hands folded, sad with her
//       head down and a tear, happy and waving, and delighted, jumping with
//       both arms up among sparkles.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> ScreenPictures();
