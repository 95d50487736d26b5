#include "scene/kaScaleLinear.h"

#include "hgeVector.h"
#include "scene/kaScalable.h"

kaScaleLinear::kaScaleLinear(float endX, float endY, float speed) : mSpeed(speed) {
  mEnd[0] = endX;
  mEnd[1] = endY;
}

void kaScaleLinear::Attach(kaScalable* target) {
  kaScale::Attach(target);
  if (!target) return;
  target->GetScale(mStart);
  mDone = false;
}

void kaScaleLinear::Update(float dt) {
  if (IsDone()) return;
  const hgeVector scale(mTarget->GetScaleX(), mTarget->GetScaleY());
  const hgeVector d = hgeVector(mEnd[0], mEnd[1]) - scale;
  const hgeVector step = hgeVector(d).Normalize() * (mSpeed * dt);
  if (d == hgeVector() || step.Dot(step) > d.Dot(d)) {
    mTarget->SetScaleXY(mEnd[0], mEnd[1]);
    mDone = true;
    return;
  }
  const hgeVector next = scale + step;
  mTarget->SetScaleXY(next.x, next.y);
}
