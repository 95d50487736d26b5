// Effects that turn a rotatable.
#pragma once

// Holds a target it does not delete; without one the effect counts as done, whatever mDone says.
class kaRotatable;

class kaRotate {
 public:
  virtual ~kaRotate() = default;
  virtual void Attach(kaRotatable* target) { mTarget = target; }
  virtual void Update(float dt) = 0;
  virtual bool IsDone() const { return !mTarget || mDone; }

 protected:
  kaRotatable* mTarget = nullptr;
  float mEndAngle = 0.0f;
  bool mDone = false;
};
