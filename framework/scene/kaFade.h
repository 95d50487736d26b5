// Effects that move a renderable's alpha.
#pragma once

class kaRenderable;

class kaFade {
 public:
  virtual ~kaFade() = default;
  // Stores the target; concrete fades read their start value from it.
  virtual void Attach(kaRenderable* target) { mTarget = target; }
  virtual void Update(float dt) = 0;
  virtual float GetStartAlpha() const { return mStartAlpha; }
  virtual float GetEndAlpha() const { return mEndAlpha; }
  // No target, or finished.
  virtual bool IsDone() const { return !mTarget || mDone; }
  kaRenderable* GetTarget() const { return mTarget; }

 protected:
  kaRenderable* mTarget = nullptr;
  float mStartAlpha = 0.0f;
  float mEndAlpha = 0.0f;
  float mCurrentAlpha = 0.0f;
  bool mDone = false;
};
