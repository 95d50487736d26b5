// Moves a movable to a destination in three phases: it accelerates over the
// first share of the way, cruises at the maximum speed and decelerates over
// the last share, ending exactly on the destination.
#pragma once

#include "scene/kaMovement.h"

class kaMovementFade : public kaMovement {
 public:
  enum Phase { kAccelerate = 0, kCruise = 1, kDecelerate = 2, kDone = 3 };

  // maxSpeed in units per second; the shares are percent of the distance.
  // A zero share skips its phase; a maximum speed of 0 or less jumps to the
  // destination at the first step.
  kaMovementFade(float destX, float destY, float maxSpeed, float acceleratePercent,
                 float deceleratePercent);
  // Measures the way from the target's position and plans the phases.
  void Attach(kaMovable* target) override;
  void Update(float dt) override;

  int GetPhase() const { return mPhase; }

 private:
  void Finish();

  float mCruiseTime = 0.0f;
  float mAcceleration = 0.0f;
  float mDeceleration = 0.0f;  // negative
  float mTimeInPhase = 0.0f;
  float mCruiseDistance = 0.0f;
  float mMaxSpeed;
  int mPhase = kAccelerate;
  float mAcceleratePercent;
  float mDeceleratePercent;
  bool mAccelerates = false;  // the accelerate share is not empty
  bool mDecelerates = false;  // the decelerate share is not empty
};
