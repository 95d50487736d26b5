// The pack's treatment machines, drawn by the pack builder on the machine
// sheet layout of MachineArt.h (0 idle, 1 highlighted, 2-3 broken, then the
// working cells, then the overlay cells drawn over the patient):
// - "ap_physiotherapy.dds" 128 x 128: a treadmill; working 4-7 its belt
//   running under the walking patient, 8-11 the patient (in a gown, drawn by
//   the machine) running fast on the raised belt.
// - "ap_ophthalmology.dds" 112 x 112: a reclining chair with the eye chart and
//   the lens arm on its column; working 4-7 the chart's lines lighting in
//   turn; overlay 8-15 the lenses before the patient's eyes turning, a puff
//   of air at cell 10.
// - "ap_psychiatry.dds" 112 x 112: a buttoned couch and a hypnotic spiral on
//   its stand; working 4-7 the spiral turning and dream bubbles rising.
// - "ap_chemotherapy.dds" 96 x 128: a drip stand with its bags and pump;
//   working 4-7 the pump counting; overlay 8-11 the drip line to the
//   patient's arm with drops running down it.
// - "ap_dentist.dds" 112 x 112: the dentist's chair with its lamp, drill arm
//   and basin; working 4-11 the lamp lit and the drill at work, touching the
//   tooth in cell 8.
// - "ap_dentist_seat.dds" 48 x 48: the booster cushion a child sits on.
// - "ap_operation.dds" 128 x 128: the operating table with its lamp and
//   monitor; working 4-15 the patient under the drape, the lamp swinging over
//   it and the instruments at work, sparking in cell 10.
#pragma once

#include <vector>

#include "Pictures.h"

std::vector<Picture> TreatmentPictures();

constexpr int kDentistSeatCell = 48;
