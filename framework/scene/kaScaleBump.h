// A springy pop-in: the uniform scale follows 1 - cos(t) / t^2, overshooting
// above 1 and settling, until the tuned end time, then rests at (1, 1).
#pragma once

#include "scene/kaScale.h"

class kaScaleBump : public kaScale {
 public:
  kaScaleBump() = default;
  void Attach(kaScalable* target) override;
  void Update(float dt) override;

 private:
  float mT = 0.75f;  // advances 10 per second
};
