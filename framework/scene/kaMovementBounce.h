// Throws a movable at a destination: it speeds up towards it, and on each
// arrival its velocity reverses, reduced by the damping, until the rebound is
// slow enough to rest on the destination.
#pragma once

#include "hgeVector.h"
#include "scene/kaMovement.h"

class kaMovementBounce : public kaMovement {
 public:
  // initialSpeed in units per second, acceleration in units per second
  // squared (both towards the destination); damping: the share of speed lost
  // at each rebound, between 0 and 1.
  kaMovementBounce(float destX, float destY, float initialSpeed, float acceleration, float damping);
  void Attach(kaMovable* target) override;
  bool IsDone() const override { return !mTarget || mDone; }
  void Update(float dt) override;
  const hgeVector& GetVelocity() const { return mVelocity; }

 private:
  hgeVector mVelocity;
  hgeVector mAcceleration;
  float mInitialSpeed;
  float mAccelerationValue;
  float mDamping;
  bool mDone = false;
};
