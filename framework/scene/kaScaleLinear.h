// Moves a scalable's scale pair straight towards an end pair at a constant
// speed.
#pragma once

#include "scene/kaScale.h"

class kaScaleLinear : public kaScale {
 public:
  // speed: scale units per second, along the straight line between the pairs.
  kaScaleLinear(float endX, float endY, float speed);
  void Attach(kaScalable* target) override;
  void Update(float dt) override;

 private:
  float mSpeed;
};
