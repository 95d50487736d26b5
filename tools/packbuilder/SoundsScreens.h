// The in-game screens' sounds, synthesised by the pack builder (mono,
// 22050 Hz):
//   "Media/Audio/ScoreCount.ogg": 0.6 s of six quick ticks, a loop without a
//       seam (each tick has died away before the next one, and the last
//       before the first) played while the results count up;
//   "Media/Audio/EndLevelLose.ogg": four falling, wobbling trombone-like
//       notes, about 2 s;
//   "Media/Audio/EndLevelWin.ogg": a bright rising arpeggio ending on a held
//       chord, about 1.6 s;
//   "Media/Audio/EndLevelWinExpert.ogg": a longer fanfare, a trill and a
//       chord with sparkling bells over it, about 2.6 s.
#pragma once

#include <vector>

#include "Sounds.h"

std::vector<Sound> ScreenSounds();
