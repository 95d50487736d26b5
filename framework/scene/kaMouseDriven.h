// Objects the player presses, releases and drags on a floor. The kind tells
// the floor's pointer input what it holds.
#pragma once

class kaMouseDriven {
 public:
  enum Kind { kKindPatient = 0, kKindActionPoint = 1 };

  explicit kaMouseDriven(int kind = kKindPatient) : mKind(kind) {}
  virtual ~kaMouseDriven() = default;
  // World coordinates; the defaults do nothing.
  virtual void MouseDown(float /*x*/, float /*y*/) {}
  virtual void MouseUp(float /*x*/, float /*y*/) {}
  virtual void MouseMove(float /*x*/, float /*y*/) {}
  int GetKind() const { return mKind; }
  void SetKind(int kind) { mKind = kind; }

 protected:
  int mKind;
};
