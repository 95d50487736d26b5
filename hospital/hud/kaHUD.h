// The in-stage head-up display: today's money, the satisfaction meter, the
// treated, objective and left counts, and the day clock.
//
// It keeps the numbers only: nothing is drawn, no buttons or money effect yet.
#pragma once

#include "hgeRect.h"

class kaHUDClock {
 public:
  // The clock picture's screen rectangle; speech balloons stay below it.
  hgeRect GetRect() const { return mRect; }
  void SetRect(const hgeRect& rect) { mRect = rect; }

  float elapsed = 0.0f;
  float total = 1.0f;

 private:
  hgeRect mRect;
};

class kaHUD {
 public:
  kaHUD() = default;
  kaHUD(const kaHUD&) = delete;
  kaHUD& operator=(const kaHUD&) = delete;

  // Raises (or, negative, lowers) today's money target.
  void AddMoney(float amount);
  float GetMoneyTarget() const { return mMoneyTarget; }
  // Meter target = min(target + amount, maximum); no lower bound.
  void AddSatisfaction(float amount);
  float GetSatisfactionTarget() const { return mSatisfactionTarget; }
  void SetSatisfactionMaximum(float maximum) { mSatisfactionMaximum = maximum; }
  float GetSatisfactionMaximum() const { return mSatisfactionMaximum; }

  // Counts, money and meter to 0; the clock's elapsed time to 0 (to its total
  // when the total is not positive).
  void Reset();

  kaHUDClock& GetClock() { return mClock; }

  // 0 normal play, 1 letter, 2 buttons only, 3 workshop placement.
  int mode = 0;
  int treatedCount = 0;
  int objectiveCount = 0;
  int leftCount = 0;
  int clickedId = 0;

 private:
  float mMoneyTarget = 0.0f;
  float mSatisfactionTarget = 0.0f;
  float mSatisfactionMaximum = 0.0f;
  kaHUDClock mClock;
};

// The head-up display, created on the first call.
kaHUD* GetHUD();
// Deleted when a game ends; the next GetHUD makes a new one.
void DeleteHUD();
