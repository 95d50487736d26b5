// The particle effects' own pseudo-random numbers: 15-bit values (0..32767)
// from a fixed start, kept apart from every other random source so effects
// look the same from run to run whatever else the program draws.
#pragma once

#include <cstdint>

class kaSpreadRandom {
 public:
  explicit kaSpreadRandom(uint32_t seed = 1) : mState(seed) {}
  // 0..32767.
  int Next();
  // Next() mapped to -1..1 in floating point (r x 2 / 32767 - 1).
  float NextSigned();
  // Next() mapped to min..max.
  float NextRange(float min, float max);

  static constexpr int kMax = 32767;

 private:
  uint32_t mState;
};
