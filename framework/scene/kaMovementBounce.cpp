#include "scene/kaMovementBounce.h"

namespace {
// A rebound at or below this speed rests on the destination.
constexpr float kRestSpeed = 0.05f;
}  // namespace

kaMovementBounce::kaMovementBounce(float destX, float destY, float initialSpeed, float acceleration,
                                   float damping)
    : mInitialSpeed(initialSpeed), mAccelerationValue(acceleration), mDamping(damping) {
  mDest[0] = destX;
  mDest[1] = destY;
}

void kaMovementBounce::Attach(kaMovable* target) {
  kaMovement::Attach(target);
  if (!target) return;
  mStart[0] = target->GetX();
  mStart[1] = target->GetY();
  mDone = kaMovement::IsDone();
  hgeVector direction = hgeVector(mDest[0], mDest[1]) - hgeVector(mStart[0], mStart[1]);
  direction.Normalize();
  mVelocity = direction * mInitialSpeed;
  mAcceleration = direction * mAccelerationValue;
}

void kaMovementBounce::Update(float dt) {
  if (IsDone()) return;
  // No time, no motion: a second arrival test on the spot would reverse again.
  if (!(dt > 0.0f)) return;
  const hgeVector dest(mDest[0], mDest[1]);
  const hgeVector pos(mTarget->GetX(), mTarget->GetY());
  mVelocity += mAcceleration * dt;
  hgeVector next = pos + mVelocity * dt;
  const bool arrived = (dest.x - next.x) * (dest.x - mStart[0]) <= 0.0f &&
                       (dest.y - next.y) * (dest.y - mStart[1]) <= 0.0f;
  if (arrived) {
    const float arrivalSpeed2 = mVelocity.Dot(mVelocity);
    mVelocity *= -(1.0f - mDamping);
    next = dest;
    const float reboundSpeed2 = mVelocity.Dot(mVelocity);
    // Rest when slow enough; also when the last rebound could not even leave
    // the destination within a frame (the pull wins, and the rebound speed
    // would settle at a fixed value instead of falling to rest), and when the
    // bounce could never settle: no pull back towards the destination, or no
    // speed lost (damping <= 0 or >= 2).
    if (reboundSpeed2 <= kRestSpeed * kRestSpeed || pos == dest || !(mAccelerationValue > 0.0f) ||
        !(reboundSpeed2 < arrivalSpeed2)) {
      mDone = true;
    }
  } else if (!(mAccelerationValue > 0.0f) && mVelocity.Dot(dest - next) <= 0.0f) {
    // Heading away (or standing) with nothing to turn it round: it would
    // never arrive.
    next = dest;
    mDone = true;
  }
  mTarget->SetPosition(next.x, next.y);
}
