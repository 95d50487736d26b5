// The in-stage head-up display: today's money, the satisfaction meter, the
// treated, objective and left counts, the day clock, the stage stars and the
// column of low-health patient alerts.
//
// It keeps the numbers only: nothing is drawn, no buttons or money effect yet.
#pragma once

#include <vector>

#include "hgeRect.h"

class kaPatient;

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

// The stars beside the meter: count from section kaGame, key StageCount (read
// when the HUD is made); lit is the current stage in the campaign, the lives
// left in endless mode.
struct kaHUDStars {
  int count = 0;
  int lit = 1;
};

// The patients whose health has fallen low, by number, oldest first; one
// entry per patient.
class kaHUDAlert {
 public:
  // Adds an alert for the patient unless one exists for its number; a null
  // patient adds nothing.
  void AddPatient(kaPatient* patient);
  // Drops the alerts of patients that are gone, finished or well again.
  void Update(float dt);
  void Clear() { mNumbers.clear(); }
  const std::vector<int>& GetPatientNumbers() const { return mNumbers; }

 private:
  std::vector<int> mNumbers;
};

class kaHUD {
 public:
  kaHUD();
  kaHUD(const kaHUD&) = delete;
  kaHUD& operator=(const kaHUD&) = delete;

  // The alerts step; no control was clicked.
  void Update(float dt);

  // Raises (or, negative, lowers) today's money target.
  void AddMoney(float amount);
  float GetMoneyTarget() const { return mMoneyTarget; }
  // Meter target = min(target + amount, maximum); no lower bound.
  void AddSatisfaction(float amount);
  float GetSatisfactionTarget() const { return mSatisfactionTarget; }
  void SetSatisfactionMaximum(float maximum) { mSatisfactionMaximum = maximum; }
  float GetSatisfactionMaximum() const { return mSatisfactionMaximum; }
  // The meter shows that the day's objective is reached.
  void SetMeterExpert(bool expert) { mMeterExpert = expert; }
  bool IsMeterExpert() const { return mMeterExpert; }

  // Counts, money, meter and its expert flag to 0, the alerts emptied; the
  // clock's elapsed time to 0 (to its total when the total is not positive).
  void Reset();

  // --- Called by the stage controller; narrow until the display is drawn ---
  // Draws the display (nothing yet).
  void Render();
  // The point lies over one of the display's buttons (there are none yet).
  bool IsMouseOverControl(float x, float y) const;
  // The menu button's caption: 0 "ButtonMenu", 1 "ButtonOk", 2
  // "ButtonContinue", 3 "ButtonCancel"; the mode follows the caption.
  void SetMenuButtonCaption(int caption);
  int GetMenuButtonCaption() const { return mMenuButtonCaption; }
  // ---------------------------------------------------------------------------

  kaHUDClock& GetClock() { return mClock; }
  kaHUDStars& GetStars() { return mStars; }
  kaHUDAlert& GetAlerts() { return mAlerts; }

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
  bool mMeterExpert = false;
  int mMenuButtonCaption = 0;
  kaHUDClock mClock;
  kaHUDStars mStars;
  kaHUDAlert mAlerts;
};

// The head-up display, created on the first call.
kaHUD* GetHUD();
// Deleted when a game ends; the next GetHUD makes a new one.
void DeleteHUD();
