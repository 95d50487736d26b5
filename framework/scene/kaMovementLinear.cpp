#include "scene/kaMovementLinear.h"

#include "hgeVector.h"

kaMovementLinear::kaMovementLinear(float destX, float destY, float speed) : mSpeed(speed) {
  mDest[0] = destX;
  mDest[1] = destY;
}

void kaMovementLinear::Attach(kaMovable* target) {
  kaMovement::Attach(target);
  if (!target) return;
  mStart[0] = target->GetX();
  mStart[1] = target->GetY();
}

void kaMovementLinear::Update(float dt) {
  if (IsDone()) return;
  const hgeVector pos(mTarget->GetX(), mTarget->GetY());
  const hgeVector d = hgeVector(mDest[0], mDest[1]) - pos;
  const hgeVector step = hgeVector(d).Normalize() * (mSpeed * dt);
  if (step.Dot(step) > d.Dot(d)) {
    mTarget->SetPosition(mDest[0], mDest[1]);
  } else {
    const hgeVector next = pos + step;
    mTarget->SetPosition(next.x, next.y);
  }
}
