// The tutorial's own picture, drawn by the pack builder:
//   "Media/Textures/Tutorial/tutorial_seta.dds" 64 x 96, the tutor's
//   pointing arrow: a glossy red arrow pointing down, its tip at the bottom
//   centre of the picture (the point it shows).
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> TutorialPictures();
