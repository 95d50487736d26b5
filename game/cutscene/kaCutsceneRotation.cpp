/*
 * Turns the target by attaching a linear turn whose speed fits the given time, or sets the angle
 * outright when SpeedOver refuses.
 */
#include "cutscene/kaCutsceneRotation.h"

#include <cmath>
#include <memory>

#include "scene/kaObject.h"
#include "scene/kaRotateLinear.h"

void kaCutsceneRotation::Start(float duration) {
  if (!mTarget) return;
  float speed = 0.0f;
  if (!SpeedOver(std::fabs(double(mTarget->GetRotation()) - mAngle), duration, speed)) {
    Apply();
    return;
  }
  mTarget->SetRotateEffect(std::make_unique<kaRotateLinear>(mAngle, speed));
}

void kaCutsceneRotation::Apply() {
  if (!mTarget) return;
  // A turn left attached could overwrite the angle set below.
  mTarget->SetRotateEffect(nullptr);
  mTarget->SetRotation(mAngle);
}
