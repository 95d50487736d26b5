// One frame of a constant-speed approach: value moves |speed * dt| towards
// end and lands on it exactly instead of overshooting. True when it landed.
#pragma once

#include <cmath>

#include "hgeVector.h"

// A single number (alpha, angle).
inline bool StepToward(float& value, float end, float speed, float dt) {
  const float rest = end - value;
  const float step = std::copysign(std::fabs(speed * dt), rest);
  if (std::fabs(rest) <= std::fabs(step)) {
    value = end;
    return true;
  }
  value += step;
  return false;
}

// A pair (position, scale), along the straight line to end.
inline bool StepToward(hgeVector& value, const hgeVector& end, float speed, float dt) {
  const hgeVector rest = end - value;
  const hgeVector step = hgeVector(rest).Normalize() * (speed * dt);
  if (rest == hgeVector() || step.Dot(step) > rest.Dot(rest)) {
    value = end;
    return true;
  }
  value = value + step;
  return false;
}
