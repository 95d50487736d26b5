// A repeatable white noise source for the synthesised sounds: the same seed
// always gives the same samples, so the pack stays the same between builds.
#pragma once

#include <cstdint>

struct WhiteNoise {
  uint32_t state;  // the seed, then the generator's state
  // The next sample, in -1..1.
  double Next() {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
  }
};
