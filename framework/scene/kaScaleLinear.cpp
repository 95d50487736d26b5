/*
 * Steps the scale read back from the target at each update, so no start value is kept.
 */
#include "scene/kaScaleLinear.h"

#include "scene/kaScalable.h"
#include "scene/kaStepToward.h"

kaScaleLinear::kaScaleLinear(float endX, float endY, float speed) : mSpeed(speed) {
  mEnd[0] = endX;
  mEnd[1] = endY;
}

void kaScaleLinear::Attach(kaScalable* target) {
  kaScale::Attach(target);
  if (!target) return;
  mDone = false;
}

void kaScaleLinear::Update(float dt) {
  if (IsDone()) return;
  hgeVector scale(mTarget->GetScaleX(), mTarget->GetScaleY());
  // At speed 2 and dt 0.1, (1, 1) heading for (1, 2) becomes (1, 1.2).
  mDone = StepToward(scale, hgeVector(mEnd[0], mEnd[1]), mSpeed, dt);
  mTarget->SetScaleXY(scale.x, scale.y);
}
