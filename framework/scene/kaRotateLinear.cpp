/*
 * Reads the angle back from the target on each step, so outside changes are taken up, and stops
 * once StepToward returns true; attaching again restarts it.
 */
#include "scene/kaRotateLinear.h"

#include "scene/kaRotatable.h"
#include "scene/kaStepToward.h"

kaRotateLinear::kaRotateLinear(float endAngle, float speed) : mSpeed(speed) {
  mEndAngle = endAngle;
}

void kaRotateLinear::Attach(kaRotatable* target) {
  kaRotate::Attach(target);
  if (!target) return;
  mDone = false;
}

void kaRotateLinear::Update(float dt) {
  if (IsDone()) return;
  float angle = mTarget->GetRotation();
  mDone = StepToward(angle, mEndAngle, mSpeed, dt);
  mTarget->SetRotation(angle);
}
