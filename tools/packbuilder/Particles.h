// The particle files the pack builder writes: .psi particle systems (the
// engine layer's record, hgeParticleSystemInfo) and .pyro effect files (the
// particle library's text format).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ParticleFile {
  std::string name;  // entry in the pack, e.g. "Media/Particles/rain.psi"
  std::vector<uint8_t> data;
};

// Every .psi and .pyro file of the pack, in a fixed order.
std::vector<ParticleFile> ParticleFiles();
