// The workshop between days, narrow so far: it shows nothing and sells
// nothing. Entering it with the day's funds ends it at once, and what the
// player has left to spend (the money target) is those funds.
//
// The stage controller makes one per game (Init), enters it before the days
// the workshop rule names, steps it until its state is kDone and takes the
// money target back.
#pragma once

class kaWorkshop {
 public:
  enum State { kClosed = 0, kDone = 5 };

  kaWorkshop() = default;
  kaWorkshop(const kaWorkshop&) = delete;
  kaWorkshop& operator=(const kaWorkshop&) = delete;

  // Always true.
  bool Init();
  // Opens with the money the player owns; done at once.
  void Enter(float funds);
  void Update(float dt);
  void Render();
  // A press in the workshop (nothing to press yet).
  void MouseClick(float x, float y);

  int GetState() const { return mState; }
  // What is left to spend after purchases, sales and expenses; 0 before the
  // first visit.
  float GetMoneyTarget() const { return mMoneyTarget; }

 private:
  int mState = kClosed;
  float mMoneyTarget = 0.0f;
};
