// The vehicles' sounds, synthesised by the pack builder. Mono 22050 Hz, in
// "Media/Audio/", each played once:
// "AmbulanceArrive.ogg" (the two-tone siren coming closer over an engine),
// "AmbulanceBrake.ogg" (the brakes' hiss and a short squeal),
// "AmbulanceDoorOpen.ogg" (a latch and the doors swinging out),
// "AmbulanceDoorClose.ogg" (two doors slammed shut),
// "AmbulanceLeave.ogg" (the engine revving away, the siren fading),
// "HelicopterLand.ogg" (the rotor's beat slowing and the turbine winding
// down) and "HelicopterTakeoff.ogg" (the turbine whining up and the beat
// quickening).
#pragma once

#include <vector>

#include "Sounds.h"

std::vector<Sound> VehicleSounds();
