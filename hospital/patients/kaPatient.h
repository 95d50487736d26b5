// One patient: a body and a head animation chosen by kind and head records,
// the hearts, its number, a symptom balloon and end-of-stay effects. Floors
// step it and drive its lifecycle, action points hold it in their slots, the
// player drags it. Created by the patient factory only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "pathfinding/kaBasedNode.h"
#include "patients/kaPatientData.h"
#include "scene/kaMouseDriven.h"
#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaActionPoint;
class kaFont;
class kaHealthIndicator;
class kaMovement;
class kaObject;
class kaObjectAnimation;
class kaParticles;

class kaPatient : public kaRenderable, public kaUpdateable, public kaMouseDriven {
 public:
  // What the figure is doing. 2 is never set; its step leaves the figure alone.
  enum Posture {
    kPostureDragged = 0,
    kPostureStanding = 1,
    kPostureHeld = 3,       // carried child, seated on a chair
    kPostureInPoint = 4,    // lying or seated in a bed, babyscan, stretcher
    kPostureCollapsed = 5,  // health reached 0
    kPostureWalking = 6,
    kPostureWalkingOut = 7  // leaving with a result
  };
  // Where the patient is in its stay.
  enum Lifecycle {
    kLifeInHospital = 0,
    kLifeLeaving = 1,
    kLifeWalkingIn = 2,
    kLifeHandedOver = 3,  // to an ambulance or helicopter point
    kLifeFinished = 4     // bill settled, result shown
  };
  enum RainState { kRainOpening = 0, kRainOpen = 1, kRainClosing = 2, kRainNone = 3 };
  // Kind ids with a fixed meaning.
  enum { kKindMother = 5, kKindChild = 6, kKindLoneMother = 7 };

  // balloonOffsets: balloon x, y, icon x, y. kindRecord, headRecord,
  // machineIconTable (36 entries) and machineIcons belong to the factory.
  kaPatient(int number, const kaPatientKind* kindRecord, int kind, float x, float y,
            const kaPatientHead* headRecord, const float balloonOffsets[4],
            const int* machineIconTable, kaObjectAnimation* machineIcons);
  kaPatient(const kaPatient&) = delete;
  kaPatient& operator=(const kaPatient&) = delete;
  ~kaPatient() override;

  void RenderAt(float offsetX, float offsetY) override;
  void SetAlpha(float alpha) override;
  float GetAlpha() const override;
  bool HitTest(float x, float y) override;
  // Hearts, end of stay, flying points and the payment to the head-up display.
  virtual void UpdateIndicators(float dt);
  // HitTest with the figure mirrored as SetMirrored(true, false) would; the
  // figure is left as it was.
  virtual bool HitTestMirrored(float x, float y, bool mirrored);
  virtual void SetDamage(float damage) { mDamage = damage; }
  virtual void SetHealBonus(float bonus) { mHealBonus = bonus; }
  virtual float GetHealth() const { return mHealth; }
  virtual void SetHealth(float health) { mHealth = health; }
  virtual float GetBill() const { return mBill; }
  // Lifecycle 4 or 1, or a course whose current machine is 0.
  virtual bool IsDone() const;
  virtual void ShowBalloon();
  virtual bool IsBalloonShown() const;
  // Turns the bill into the final payment, scaled by the health left. Only
  // the first call counts.
  virtual void SettleBill();
  virtual void SetFloor(int floor);
  // Head animation 9 of the head record, played and tinted; null when the
  // record has none. The caller owns it.
  virtual std::unique_ptr<kaObjectAnimation> CreateOverlayAnimation();
  virtual void OpenRainOverlay();
  virtual void CloseRainOverlay();
  // The health tick.
  virtual void UpdateHealth(float dt);

  void Update(float dt) override;
  void MouseDown(float x, float y) override;
  void MouseUp(float x, float y) override;
  void MouseMove(float x, float y) override;

  // Index into the kind record's nine body ids / the head record's fourteen
  // head ids; a repeated index keeps the animation that plays.
  void SetBodyAnimation(int index);
  void SetHeadAnimation(int index);
  // The angry effect follows the head when it shows, else the body's neck.
  void AttachAngryEffect();
  // A smooth walk to (x, y) at the tuned speed, through SetMovement.
  void MoveTo(float x, float y);
  // Replaces the movement (null removes it). Walking in or out, the
  // destination is turned by 0.1 radian and the walking animations start.
  void SetMovement(std::unique_ptr<kaMovement> movement);
  kaMovement* GetMovement() const { return mMovement.get(); }
  bool IsMoving() const;
  void SetMirrored(bool flip, bool flipVertical);
  // The position lowered by the kind's offset K5 / K3.
  void GetStandingBase(float& x, float& y) const;
  void GetHeldBase(float& x, float& y) const;

  // Course helpers called by the machines, the bed and the floor.
  static void AdvanceCourse(kaPatient* patient);
  static void StartBedMode(kaPatient* patient);
  static void PlayEndSound(kaPatient* patient);
  // The head tint brightened by course progress, with the patient's alpha.
  void ApplyTint(kaObjectAnimation* animation) const;

  // The course the factory drew, hidden until the triage desk reveals it.
  void SetPendingCourse(std::unique_ptr<kaPatientCourse> course);
  kaPatientCourse* GetPendingCourse() const { return mPendingCourse.get(); }
  // Moves the pending course into the course (the diagnosis is over).
  void RevealCourse();
  void SetCourse(std::unique_ptr<kaPatientCourse> course);
  kaPatientCourse* GetCourse() const { return mCourse.get(); }

  int GetNumber() const { return mNumber; }
  int GetPatientKind() const { return mPatientKind; }
  const kaPatientKind* GetKindRecord() const { return mKindRecord; }
  const kaPatientHead* GetHeadRecord() const { return mHeadRecord; }
  kaActionPoint* GetCurrentActionPoint() const { return mCurrentActionPoint; }
  void SetCurrentActionPoint(kaActionPoint* point) { mCurrentActionPoint = point; }
  int GetPosture() const { return mPosture; }
  void SetPosture(int posture) { mPosture = posture; }
  int GetLifecycle() const { return mLifecycle; }
  void SetLifecycle(int lifecycle) { mLifecycle = lifecycle; }
  float GetDamage() const { return mDamage; }
  float GetHealBonus() const { return mHealBonus; }
  void AddBill(float amount) { mBill += amount; }
  void SetBill(float bill) { mBill = bill; }
  bool IsPaid() const { return mPaid; }
  bool IsBillSettled() const { return mBillSettled; }
  bool IsBedMode() const { return mBedMode; }
  // Its own sound source, where the points that take it in play the put-back
  // thump.
  unsigned int& GetSoundSource() { return mPutBackSound; }
  int GetMachineFloor() const { return mMachineFloor; }
  int GetBalloonMachineType() const { return mBalloonMachineType; }
  float GetBalloonTimeLeft() const { return mBalloonTimeLeft; }
  int GetRainState() const { return mRainState; }
  float GetLyingTimer() const { return mLyingTimer; }
  void SetLyingTimer(float seconds) { mLyingTimer = seconds; }
  float GetSwingSpeed() const { return mSwingSpeed; }
  float GetHeadX() const { return mHeadPos[0]; }
  float GetHeadY() const { return mHeadPos[1]; }
  int GetBodyAnimationIndex() const { return mBodyIndex; }
  int GetHeadAnimationIndex() const { return mHeadIndex; }

  kaObjectAnimation* GetBodyAnimation() const { return mBody.get(); }
  kaObjectAnimation* GetHeadAnimation() const { return mHead.get(); }
  kaHealthIndicator* GetHearts() const { return mHearts.get(); }
  kaObject* GetBalloon() const { return mBalloon.get(); }
  kaObjectAnimation* GetRainOverlay() const { return mRainOverlay.get(); }
  kaParticles* GetAngryEffect() const { return mAngry.get(); }
  kaObject* GetPointsCarrier() const { return mPointsCarrier.get(); }

  // The walk the floor gave the patient: the nodes still to walk.
  std::deque<kaBasedNode>& GetWalkPath() { return mWalkPath; }
  void FreeWalkPath() { mWalkPath.clear(); }
  int GetTargetFloor() const { return mTargetFloor; }
  void SetTargetFloor(int floor) { mTargetFloor = floor; }
  int GetFloor() const { return mFloor; }
  int GetWalkNode() const { return mWalkNode; }
  void SetWalkNode(int node) { mWalkNode = node; }
  bool IsFloorChangePending() const { return mFloorChangePending; }
  void SetFloorChangePending(bool pending) { mFloorChangePending = pending; }
  int GetNodeAfterFloorChange() const { return mNodeAfterFloorChange; }
  void SetNodeAfterFloorChange(int node) { mNodeAfterFloorChange = node; }

 protected:
  // For the mother's change of look when her child left with a vehicle.
  void SetRecords(const kaPatientKind* kindRecord, const kaPatientHead* headRecord) {
    mKindRecord = kindRecord;
    mHeadRecord = headRecord;
  }
  float K(int i) const;
  float H(int i) const;
  bool HasVisibleHead() const;

 private:
  void SetVoices();
  void UpdateRain(float dt);
  // A fresh rain overlay in the overlay colour played with the flags; the
  // state becomes state, or none when there is no rain animation.
  void StartRainOverlay(int flags, int state);
  void PlayLeavingVoice();
  void UpdateBalloon(float dt);
  void UpdatePosture(float dt);
  void UpdateSwing(float dt);
  void UpdatePoints(float dt);
  void FindMachineFloor();
  void RenderNumber(float offsetX, float offsetY);
  // The number's digits at the digit sheet's scale: digit i at
  // x + (i - align * (count - 1)) * digit width, so align 1 ends the row on
  // x and 0.5 centres it there.
  void RenderDigits(float x, float y, float align, float offsetX, float offsetY);
  void RenderBalloon(float offsetX, float offsetY);
  void RenderPoints(float offsetX, float offsetY);
  // Health / maximum health; 0 without a maximum.
  float HealthShare() const;

  std::wstring mShakeVoice, mThanksVoice, mFailureVoice;
  int mPatientKind;
  kaActionPoint* mCurrentActionPoint = nullptr;
  int mNumber;
  int mShakeCount = 0, mThanksCount = 0, mFailureCount = 0;
  const kaPatientKind* mKindRecord;
  const kaPatientHead* mHeadRecord;
  int mBodyIndex = 10;
  int mHeadIndex = 15;
  std::unique_ptr<kaObjectAnimation> mBody;
  std::unique_ptr<kaObjectAnimation> mHead;
  std::unique_ptr<kaHealthIndicator> mHearts;
  std::unique_ptr<kaObjectAnimation> mDigits;
  std::unique_ptr<kaObjectAnimation> mRainOverlay;
  int mRainState = kRainNone;
  uint32_t mOverlayColour = 0xFFFFFFFFu;  // ARGB
  const int* mMachineIconTable;
  int mBalloonMachineType = 0;
  kaObjectAnimation* mMachineIcons;
  std::unique_ptr<kaObjectAnimation> mBedSheet;
  std::unique_ptr<kaObject> mBalloon;
  float mBalloonOffset[2] = {0.0f, 0.0f};
  float mIconOffset[2] = {0.0f, 0.0f};
  std::unique_ptr<kaParticles> mAngry;
  // The hearts effect of the end of stay, made when the stay ends.
  std::unique_ptr<kaParticles> mEndEffect;
  std::unique_ptr<kaMovement> mMovement;
  float mDragTarget[2] = {0.0f, 0.0f};
  int mPosture = kPostureStanding;
  int mLifecycle = kLifeInHospital;
  float mHealthTimer = 0.0f;
  float mBalloonTimeLeft = 0.0f;
  float mBalloonIntervalTimer = 0.0f;
  std::unique_ptr<kaObjectAnimation> mRecipeSheet;
  float mHealth = 100.0f;
  float mBill = 0.0f;
  float mHealBonus = 0.0f;
  float mDamage = 0.0f;
  std::unique_ptr<kaPatientCourse> mPendingCourse;
  std::unique_ptr<kaPatientCourse> mCourse;
  std::deque<kaBasedNode> mWalkPath;
  int mTargetFloor = 0;
  int mFloor = 0;
  int mWalkNode = 0;
  bool mFloorChangePending = false;
  int mNodeAfterFloorChange = 0;
  kaFont* mPointsFont = nullptr;
  std::unique_ptr<kaObject> mPointsCarrier;
  std::unique_ptr<kaObjectAnimation> mFloorSign;
  bool mPaid = false;
  bool mBillSettled = false;
  unsigned int mPutBackSound = 0, mShakeSound = 0, mThanksSound = 0, mFailureSound = 0,
               mFailedJingle = 0, mTreatedJingle = 0, mSymptomSound = 0;
  bool mVoicePlayed = false;
  float mDragSoundSilence = 0.0f;
  float mSwingSpeed = 0.0f;
  int mSwingFrameCount = 1;
  int mSwingFirstFrame = 0;
  float mLyingTimer = 0.0f;
  float mHeadTint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  int mMachineFloor = -1;
  bool mBedMode = false;
  float mHeadPos[2] = {0.0f, 0.0f};
  // The flying points: seconds left of the hold before they fade; negative
  // until it starts.
  float mPointsHoldLeft = -1.0f;
  bool mPointsFading = false;
};

// The patient with that number on any floor of the session, a child carried
// by its mother or the patient in the ambulance included; null when there is
// none (or no session).
kaPatient* FindPatient(int number);
