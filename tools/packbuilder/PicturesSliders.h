// The pictures of the sliders, the check box, the list entries and the text
// entry, drawn by the pack builder.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/gui/sliderback.dds" (288 x 40): a label panel on the left
//   (0-184) and a groove from x 207 to 269 at the vertical middle.
// "Media/Textures/gui/checkboxback.dds" (288 x 40): the label panel and a
//   switch slot whose two knob places are x 234 (off) and 254 (on), y 20.
// "Media/Textures/gui/scrollbar.dds" (20 x 28): the knob.
// "Media/Textures/gui/text-selected.dds" (200 x 44): the highlight of a
//   selected list entry, as large as the entry's picture.
std::vector<Picture> SliderPictures();
