// The particle textures the pack builder draws: a sheet of 32 x 32 particle
// images (particles.dds). The heart frames (heart.dds) are the patients'.
#pragma once

#include <vector>

#include "Pictures.h"

// Cells of Media/Textures/particles.dds (128 x 128), by their top-left corner:
//   (0, 0) small soft dot     (32, 0) star           (64, 0) spark streak  (96, 0) snowflake
//   (0, 32) dust puff         (32, 32) gold sparkle  (64, 32) ring         (96, 32) confetti
//   (0, 64) large soft dot    (32, 64) rain streak   (64, 64) small heart  (96, 64) cross flare
std::vector<Picture> ParticlePictures();
