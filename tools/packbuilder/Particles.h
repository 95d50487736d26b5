// The particle files the pack builder writes: .psi particle systems (the
// engine layer's record, hgeParticleSystemInfo) and .pyro effect files (the
// particle library's text format).
#pragma once

#include <vector>

#include "PackFile.h"

// Every .psi and .pyro file of the pack, in a fixed order.
std::vector<PackFile> ParticleFiles();
