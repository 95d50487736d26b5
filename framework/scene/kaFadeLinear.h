// Moves a renderable's alpha towards an end value at a constant speed.
#pragma once

#include "scene/kaFade.h"

class kaFadeLinear : public kaFade {
 public:
  // speed: alpha units per second.
  kaFadeLinear(float endAlpha, float speed);
  // Starts from the target's current alpha.
  void Attach(kaRenderable* target) override;
  void Update(float dt) override;

 private:
  float mSpeed;
};
