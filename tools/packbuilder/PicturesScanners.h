// The pack's scanning machines, drawn by the pack builder on the machine
// sheet layout of MachineArt.h (0 idle, 1 highlighted, 2-3 broken, then the
// working cells, then the overlay cells drawn over the patient):
// - "ap_xray.dds" 112 x 128: a tube on its column aimed at a frosted screen
//   the patient stands behind; working (4-7) the screen shows the skeleton,
//   skull above and feet below, a scan line running down it.
// - "ap_cat.dds" 128 x 112: the scanner's ring with its table; working (4-7)
//   the table slid in with the feet showing, the ring's rotor turning.
// - "ap_ultrascan.dds" 112 x 128: a cart with its screen and probe; no
//   working cells: its overlay (4-7) shows the scan sweeping on the screen
//   and the probe on the patient's belly.
// - "ap_babyscan.dds" 128 x 112: an examination table with the scanner's
//   cart; working (4-7) the baby on the screen, its heart blinking; overlay
//   (8-11) the probe on the belly and hearts rising.
// - "ap_cardiology.dds" 128 x 112: the table with the heart monitor and
//   defibrillator cart; working (4-7) the heart trace scrolling; overlay
//   8-11 the electrodes on the chest and a beating heart, 12-15 the paddles
//   charging, the shock and a heart beating again.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> ScannerPictures();
