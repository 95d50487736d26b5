#include "scene/kaRotateLinear.h"

#include <cmath>

#include "scene/kaRotatable.h"

kaRotateLinear::kaRotateLinear(float endAngle, float speed) : mSpeed(speed) {
  mEndAngle = endAngle;
}

void kaRotateLinear::Attach(kaRotatable* target) {
  kaRotate::Attach(target);
  if (!target) return;
  mStartAngle = target->GetRotation();
  mDone = false;
}

void kaRotateLinear::Update(float dt) {
  if (IsDone()) return;
  const float angle = mTarget->GetRotation();
  const float rest = mEndAngle - angle;
  const float step = std::copysign(std::fabs(mSpeed * dt), rest);
  if (std::fabs(rest) <= std::fabs(step)) {
    mTarget->SetRotation(mEndAngle);
    mDone = true;
    return;
  }
  mTarget->SetRotation(angle + step);
}
