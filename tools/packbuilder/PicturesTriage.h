// The triage desk, drawn by the pack builder: the reception counter of each
// hospital and the doctor who examines the patients standing before it.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/ap_triage_desk1..7.dds": the reception counter of each
// hospital in its colours and with its emblem, 2 cells of kTriageW x
// kTriageH: 0 as it stands, 1 lit up under a patient it would take. A bell,
// forms and a pen lie on its top; the patient stands before its front.
// "Media/Textures/ap_triage.dds": what stands before the counter, on the same
// cells (both centred on the point): the computer on the counter top, the
// triage plaque on the middle of its front (the point is hit there even
// without a counter) and the doctor at its right end, 4 x 2 cells: 0-3 waiting with a clipboard (3
// blinks), 4-7 listening to the patient's chest while a scan runs over the
// screen.
std::vector<Picture> TriagePictures();

constexpr int kTriageW = 176;
constexpr int kTriageH = 120;
