// One file of the pack as the builder makes it: entry name and contents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PackFile {
  std::string name;  // entry in the pack, e.g. "Media/Particles/rain.psi"
  std::vector<uint8_t> data;
};
