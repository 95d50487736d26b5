// A point that waits for the nurse's action pose (picking up, cleaning) to
// end: the nurse tells it once, when the pose's animation has played.
#pragma once

class kaNurse;

class kaCallback {
 public:
  virtual ~kaCallback() = default;
  virtual void OnActionDone(kaNurse* nurse) = 0;
};
