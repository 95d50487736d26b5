// Effects that move a movable's position.
#pragma once

#include "scene/kaMovable.h"

class kaMovement {
 public:
  virtual ~kaMovement() = default;
  // Stores the target; concrete movements read their start from it.
  virtual void Attach(kaMovable* target) { mTarget = target; }
  // No target, or the target sits exactly on the destination.
  virtual bool IsDone() const {
    return !mTarget || (mTarget->GetX() == mDest[0] && mTarget->GetY() == mDest[1]);
  }
  virtual void Update(float dt) = 0;
  kaMovable* GetTarget() const { return mTarget; }
  float GetDestinationX() const { return mDest[0]; }
  float GetDestinationY() const { return mDest[1]; }
  void SetDestinationX(float x) { mDest[0] = x; }
  // Moves the destination; Attach again to plan the way from the start.
  void SetDestination(float x, float y) {
    mDest[0] = x;
    mDest[1] = y;
  }

 protected:
  kaMovable* mTarget = nullptr;
  float mStart[2] = {0.0f, 0.0f};
  float mDest[2] = {0.0f, 0.0f};
};
