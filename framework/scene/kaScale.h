// Effects that scale a scalable.
#pragma once

// A subclass's Update drives the attached target and sets mDone at the end; without a target
// IsDone is already true.
class kaScalable;

class kaScale {
 public:
  virtual ~kaScale() = default;
  virtual void Attach(kaScalable* target) { mTarget = target; }
  virtual void Update(float dt) = 0;
  virtual bool IsDone() const { return !mTarget || mDone; }
  float GetEndX() const { return mEnd[0]; }
  float GetEndY() const { return mEnd[1]; }

 protected:
  kaScalable* mTarget = nullptr;
  float mEnd[2] = {1.0f, 1.0f};
  bool mDone = false;
};
