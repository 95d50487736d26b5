// Turns a rotatable towards an end angle at a constant speed.
#pragma once

#include "scene/kaRotate.h"

class kaRotateLinear : public kaRotate {
 public:
  // speed: radians per second.
  kaRotateLinear(float endAngle, float speed);
  void Attach(kaRotatable* target) override;
  void Update(float dt) override;

 private:
  float mSpeed;
};
