// Moves a movable straight to a destination at a constant speed, landing on
// it exactly.
#pragma once

#include "scene/kaMovement.h"

class kaMovementLinear : public kaMovement {
 public:
  // speed: units per second.
  kaMovementLinear(float destX, float destY, float speed);
  void Update(float dt) override;

 private:
  float mSpeed;
};
