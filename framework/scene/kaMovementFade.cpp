#include "scene/kaMovementFade.h"

#include "hgeVector.h"

namespace {
// True when, on each axis, pos has reached or passed dest coming from start
// (an axis without motion counts as reached).
bool ReachedOrPassed(const float start[2], const float dest[2], float x, float y) {
  return (dest[0] - x) * (dest[0] - start[0]) <= 0.0f &&
         (dest[1] - y) * (dest[1] - start[1]) <= 0.0f;
}
}  // namespace

kaMovementFade::kaMovementFade(float destX, float destY, float maxSpeed, float acceleratePercent,
                               float deceleratePercent)
    : mMaxSpeed(maxSpeed),
      mAcceleratePercent(acceleratePercent),
      mDeceleratePercent(deceleratePercent) {
  mDest[0] = destX;
  mDest[1] = destY;
}

void kaMovementFade::Attach(kaMovable* target) {
  kaMovement::Attach(target);
  if (!target) return;
  mStart[0] = target->GetX();
  mStart[1] = target->GetY();
  const float distance = (hgeVector(mDest[0], mDest[1]) - hgeVector(mStart[0], mStart[1])).Length();
  const float accelerateDistance = distance * mAcceleratePercent / 100.0f;
  const float decelerateDistance = distance * mDeceleratePercent / 100.0f;
  mCruiseDistance = distance - (accelerateDistance + decelerateDistance);
  // An empty share has no phase (full speed at once / stop on arrival)
  // instead of an infinite rate.
  const float v2 = mMaxSpeed * mMaxSpeed;
  mAccelerates = accelerateDistance > 0.0f;
  mDecelerates = decelerateDistance > 0.0f;
  mAcceleration = mAccelerates ? v2 / (2.0f * accelerateDistance) : 0.0f;
  mDeceleration = mDecelerates ? -v2 / (2.0f * decelerateDistance) : 0.0f;
  mCruiseTime = 0.0f;
  mPhase = kAccelerate;
  mTimeInPhase = 0.0f;
}

void kaMovementFade::Finish() {
  mTarget->SetPosition(mDest[0], mDest[1]);
  mPhase = kDone;
}

void kaMovementFade::Update(float dt) {
  if (IsDone() || mPhase == kDone) return;
  // No time, no motion (and no rate divided by it).
  if (!(dt > 0.0f)) return;
  // Without a speed it would never arrive.
  if (!(mMaxSpeed > 0.0f)) {
    Finish();
    return;
  }
  mTimeInPhase += dt;
  const float x = mTarget->GetX();
  const float y = mTarget->GetY();
  if (ReachedOrPassed(mStart, mDest, x, y)) {
    Finish();
    return;
  }

  float speed = mMaxSpeed;
  if (mPhase == kAccelerate) {
    speed = mAccelerates ? mAcceleration * mTimeInPhase : mMaxSpeed;
    if (speed >= mMaxSpeed) {
      speed = mMaxSpeed;
      mPhase = kCruise;
      mTimeInPhase = 0.0f;
      mCruiseTime = mCruiseDistance / mMaxSpeed;
    }
  } else if (mPhase == kCruise) {
    if (mTimeInPhase >= mCruiseTime) {
      mPhase = kDecelerate;
      mTimeInPhase = 0.0f;
    }
  } else {
    speed = mDecelerates ? mMaxSpeed + mDeceleration * mTimeInPhase : 0.0f;
    if (speed <= 1e-6f) {
      Finish();
      return;
    }
  }

  hgeVector direction = hgeVector(mDest[0], mDest[1]) - hgeVector(x, y);
  direction.Normalize();
  const hgeVector next = hgeVector(x, y) + direction * (speed * dt);
  mTarget->SetPosition(next.x, next.y);
}
