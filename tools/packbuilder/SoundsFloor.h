// The sounds of a hospital floor, synthesised by the pack builder: the doors,
// the pharmacy counter, the laundry, the nurse's coffee and her order click.
#pragma once

#include <vector>

#include "Sounds.h"

// Mono 22050 Hz, under a second each, in "Media/Audio/":
// "HospitalDoorOpen.ogg" / "HospitalDoorClose.ogg" (the sliding glass door: a
// rising motor hiss; a falling one with a soft bump), "ElevatorOpen.ogg" /
// "ElevatorClose.ogg" (a chime and the doors rolling open; the doors rolling
// shut with a clunk), "PrescriptionFind.ogg" (rummaging in drawers),
// "PrescriptionNew.ogg" (a paper laid down), "PrescriptionCall1..5.ogg" (the
// counter bell, rung in five ways), "BedSheetsDrop.ogg" (a bundle of cloth
// flopping down), "CoffeeDrink.ogg" (two sips and a gulp with a lift at the
// end) and "LumraClick.ogg" (a short wooden tock when an order is taken).
std::vector<Sound> FloorSounds();
