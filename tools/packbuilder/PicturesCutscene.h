// The cutscenes' pictures, drawn by the pack builder, in the folder
// "Media/Textures/Cutscenes/": Lumra's home town in the morning (the opening)
// and at sunset (the closing), the sun, a cloud, the letter that calls her
// away, the airport sign, the airliner seen from the side, Lumra walking with
// her suitcase and Lumra waving, her friends and patients waving, the thank
// you banner, a heart, the dark band behind the subtitles, a black screen
// and a blank placeholder.
//
// The pictures with writing on them carry the language code before their
// extension ("airport_EN.dds", "banner_EN.dds").
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> CutscenePictures();
