// Lumra, the nurse, drawn by the pack builder: a white cap with a red cross,
// a dress in the outfit colour under a white apron, white shoes. Every sheet
// has a "_gray" twin that holds only the visible parts of the dress in grey,
// which the game tints with the outfit colour and lays over the figure.
#pragma once

#include <vector>

#include "Pictures.h"

// Cells of kNurseCellW x kNurseCellH, her feet at 0.8 of the height (the
// animations' hot spot), facing right; the game mirrors them to face left.
// "Media/Textures/nurse_walk.dds" and "nurse_carry.dds": 8 x 2 cells, row 0
// walking away (seen from behind), row 1 walking towards the viewer, eight
// steps each; "carry" holds both hands forward at chest height.
// "nurse_action.dds": 8 x 1, bending down to pick up or clean and back up.
// "nurse_repair.dds": 8 x 1, striking with a wrench; cell 3 is the strike,
// the hand at (+18.7, -63) from her feet.
// "nurse_stand.dds": 8 x 1, standing and breathing, a blink in cell 6; cell 0
// has the hands at her sides at (+-20, -45).
std::vector<Picture> NursePictures();

constexpr int kNurseCellW = 80;
constexpr int kNurseCellH = 128;
