// The sounds of letters and weather, synthesised by the pack builder.
#pragma once

#include <vector>

#include "Sounds.h"

// Mono 22050 Hz, in "Media/Audio/": "Letter.ogg" (a sheet of paper unfolded
// with a few crinkles, then a soft two-note chime) and "RainLoop.ogg" (rain
// on the street: a steady hiss, a low rush and drops pattering, three
// seconds that loop without a seam: the last sample runs on into the first).
std::vector<Sound> LetterSounds();
