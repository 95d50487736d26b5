// A bare target for the effects: position, alpha, rotation and scale,
// drawing nothing.
#pragma once

#include "scene/kaRenderable.h"
#include "scene/kaRotatable.h"
#include "scene/kaScalable.h"

class TestTarget : public kaRenderable, public kaRotatable, public kaScalable {
 public:
  void RenderAt(float, float) override {}
  float GetRotation() const override { return mRotation; }
  void SetRotation(float radians) override { mRotation = radians; }

 private:
  float mRotation = 0.0f;
};
