// The in-stage head-up display: the day clock top right, the satisfaction
// meter top left with the stage stars beside it, today's money and the
// treated patients against the day's objective, the floor buttons at the
// right edge, the menu button bottom right, the skip-tutorial button bottom
// left, a burst of sparks whenever money comes in, and the column of
// low-health patient alerts. It draws under a camera of its own, so the
// floor camera neither moves nor zooms it.
//
// It knows no stage rules: kaGame sets its clock, objective and stars, and
// the stage frame reads the control clicked (clickedId) and clears it.
#pragma once

#include <memory>

#include "hgeGUI.h"
#include "hud/kaHUDAlert.h"
#include "hud/kaHUDClock.h"
#include "hud/kaHUDFloorButtons.h"
#include "hud/kaHUDObjectives.h"
#include "hud/kaHUDStars.h"
#include "scene/kaCamera.h"
#include "scene/kaMovable.h"
#include "scene/kaObject.h"
#include "scene/kaScrollNumber.h"

class kaFont;
class kaMenuButton;
class kaParticles;

class kaHUD : public kaMovable {
 public:
  // What is drawn and what the menu button means.
  enum Mode { kModeNormal = 0, kModeLetter = 1, kModeButtonsOnly = 2, kModeWorkshop = 3 };
  // The controls clickedId names.
  enum Control {
    kNone = 0,
    kMenuButton = 1,
    kSkipTutorialButton = 2,
    kFloorUp = 3,
    kFloorDown = 4
  };
  // Captions of SetMenuButtonCaption.
  enum Caption { kCaptionMenu = 0, kCaptionOk = 1, kCaptionContinue = 2, kCaptionCancel = 3 };

  static constexpr const wchar_t* kMoneySound = L"Media\\Audio\\ScoreCount.ogg";

  // Laid out for the screen size of now.
  kaHUD();
  ~kaHUD() override;
  kaHUD(const kaHUD&) = delete;
  kaHUD& operator=(const kaHUD&) = delete;

  // The meter and clock, the alerts, the money and its sparks; the skip
  // button shown only in normal play of an active tutorial; clickedId from
  // the menu and skip buttons, else from the floor buttons.
  void Update(float dt);
  // By mode under the HUD camera: 0 and 1 everything with the letter last,
  // 3 everything but the alerts and the letter, 2 the buttons only.
  void Render();

  // Raises (or, negative, lowers) today's money target; more than a
  // millionth either way sets off the sparks.
  void AddMoney(float amount);
  float GetMoneyTarget() const { return mMoney.GetTarget(); }
  float GetMoneyShown() const { return mMoney.GetCurrent(); }
  kaScrollNumber& GetMoney() { return mMoney; }
  // Meter target = min(target + amount, maximum); no lower bound.
  void AddSatisfaction(float amount);
  float GetSatisfactionTarget() const { return mMeter.value.GetTarget(); }
  void SetSatisfactionMaximum(float maximum) { mMeter.maximum = maximum; }
  float GetSatisfactionMaximum() const { return mMeter.maximum; }
  // The meter shows that the day's objective is reached.
  void SetMeterExpert(bool expert) { mMeter.expert = expert ? 1 : 0; }
  bool IsMeterExpert() const { return mMeter.expert != 0; }

  // The menu button, the pressed one included, or the skip button when
  // shown, or the floor buttons' pictures whether shown or not.
  bool IsMouseOverControl(float x, float y);

  // Counts, money, meter target and its expert flag to 0, the alerts
  // emptied; the clock's elapsed time to 0 (to its total when the total is
  // not positive).
  void Reset();

  // The menu button's caption (ButtonMenu, ButtonOk, ButtonContinue,
  // ButtonCancel by caption 0..3; another number changes nothing). button is
  // the control id and is 1 for every caller.
  void SetMenuButtonCaption(int caption, int button = kMenuButton);

  kaHUDObjectives& GetMeter() { return mMeter; }
  kaHUDClock& GetClock() { return mClock; }
  kaHUDStars& GetStars() { return mStars; }
  kaHUDFloorButtons& GetFloorButtons() { return mFloorButtons; }
  kaHUDAlert& GetAlerts() { return mAlerts; }
  kaCamera& GetCamera() { return mCamera; }
  kaParticles* GetMoneyEffect() const { return mMoneyEffect.get(); }
  kaObject* GetEndlessMarker() const { return mEndlessMarker.get(); }
  kaMenuButton* GetMenuButton() const;
  kaMenuButton* GetSkipTutorialButton() const;

  int mode = kModeNormal;
  int treatedCount = 0;
  int objectiveCount = 0;
  int leftCount = 0;
  int clickedId = kNone;

 private:
  // Meter, clock, stars, floor buttons, the texts and the sparks.
  void RenderParts();
  // The two buttons with filtering on.
  void RenderGui();

  kaScrollNumber mMoney;
  kaFont* mTextFont = nullptr;
  kaFont* mButtonFont = nullptr;
  kaCamera mCamera;
  kaHUDObjectives mMeter;
  kaHUDClock mClock;
  kaHUDStars mStars;
  kaHUDFloorButtons mFloorButtons;
  kaHUDAlert mAlerts;
  std::unique_ptr<kaParticles> mMoneyEffect;
  std::unique_ptr<kaObject> mEndlessMarker;
  hgeGUI mGui;
};

// The head-up display, created on the first call.
kaHUD* GetHUD();
// Deleted when a game ends; the next GetHUD makes a new one.
void DeleteHUD();
