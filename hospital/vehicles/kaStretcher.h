// The stretcher that carries an ambulance patient from the walk node where
// patients come in to the stretcher spot, waits there until the player drags
// the patient into the hospital, and rolls back out of view. States: 0
// carrying a patient to the spot, 1 parked at the spot, 2 returning, 3 idle
// (hidden).
//
// With a spot, its patient belongs to the spot's floor (the floor's patient
// list deletes it); the stretcher only holds it. Without a spot it keeps the
// patient it was given itself.
#pragma once

#include <memory>

#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaActionPoint;
class kaMovementLinear;
class kaObjectAnimation;
class kaPatient;

class kaStretcher : public kaRenderable, public kaUpdateable {
 public:
  // Poses: 0-3 moving up-left, up-right, down-left, down-right, 4 parked.
  static constexpr int kPoses = 5;
  static constexpr int kParkedPose = 4;
  // The frame of its sheet drawn over a parked patient (the blanket and the
  // stretcher's front).
  static constexpr int kCoverFrame = 9;

  static constexpr int kCarrying = 0;
  static constexpr int kParked = 1;
  static constexpr int kReturning = 2;
  static constexpr int kIdle = 3;

  kaStretcher();
  kaStretcher(const kaStretcher&) = delete;
  kaStretcher& operator=(const kaStretcher&) = delete;
  ~kaStretcher() override;

  // Reads StretcherLinkPoint (four values, scaled by H / 600) and
  // StretcherIds (five ids) from Media\transportInfo.xml, or from buffer
  // when given; false when the file cannot be read, does not parse or has no
  // TransportInfo root. A line without its values is skipped.
  bool LoadTransportInfo(const char* buffer = nullptr);
  float GetLinkX() const { return mLinkPoint[0]; }
  float GetLinkY() const { return mLinkPoint[1]; }
  int GetAnimationId(int pose) const;
  // The pose towards a target from (x, y): bit 0 the target lies to the
  // right, bit 1 further down; equal coordinates count as neither.
  static int PoseTowards(float x, float y, float targetX, float targetY);

  int GetState() const { return mState; }
  bool IsIdle() const { return mState == kIdle; }
  int GetPose() const { return mPose; }
  kaObjectAnimation* GetAnimationObject() const { return mAnimation.get(); }
  const kaMovementLinear* GetMovement() const { return mMovement.get(); }

  kaPatient* GetPatient() const { return mPatient; }
  // The ambulance hands its patient over at the bay: it lies down on the
  // stretcher, joins the spot's floor and the stretcher rolls to the spot. A
  // null patient changes nothing.
  void LoadPatient(std::unique_ptr<kaPatient> patient);
  // A drag off the parked stretcher was cancelled: the patient walks back
  // onto it; the state stays.
  void PutPatient(kaPatient* patient);
  // Lets go of its patient (picked, or gone from the floor); null when it
  // held none. One it kept itself (no spot) stays its own.
  kaPatient* ReleasePatient();
  // Only while carrying or parked: rolls back out of view.
  void Return();
  // Idle, holding no patient: one it kept itself is deleted.
  void Clear();
  // As Clear (kept for the session's callers).
  void Reset() { Clear(); }

  // The stretcher spot it serves (not owned), or null.
  void SetActionPoint(kaActionPoint* point) { mActionPoint = point; }
  kaActionPoint* GetActionPoint() const { return mActionPoint; }
  // With a spot: at the walk node where patients come in (kaPatient,
  // PatientStartNode) of the spot's floor.
  void SnapToStart();
  // Carrying from the start node towards the spot, shown.
  void GoToActionPoint();
  // The animation of a pose, placed at the stretcher; the same pose keeps
  // the one it has.
  void SetAnimation(int pose);

  using kaRenderable::SetPosition;
  void SetPosition(const float pos[2]) override;
  void SetX(float x) override;
  void SetY(float y) override;
  void Update(float dt) override;
  // The animation, and while parked the patient on it under the cover.
  void RenderAt(float dx, float dy) override;
  // Only while parked with a patient: the patient's hit test.
  bool HitTest(float x, float y) override;
  float GetSortKeyY() const override;

 private:
  // A straight move at StretcherSpeed, posed towards its target.
  void MoveTowards(float x, float y);
  // Where the walk in begins on the spot's floor; false without one.
  bool StartNode(float& x, float& y) const;
  // The patient lies down (posture 4) unless it already does.
  void LayDown(kaPatient* patient);
  // Joins the spot's floor at the spot.
  void LinkToSpot(kaPatient* patient);
  void PlacePatient();
  // The animation and the patient where the stretcher is.
  void PlaceParts();

  int mAnimationIds[kPoses] = {};
  std::unique_ptr<kaObjectAnimation> mAnimation;
  kaPatient* mPatient = nullptr;
  // Set only while the patient is in no floor's list.
  std::unique_ptr<kaPatient> mOwnPatient;
  int mPose = -1;
  std::unique_ptr<kaMovementLinear> mMovement;
  int mState = kIdle;
  float mLinkPoint[2] = {};
  float mLinkUnused[2] = {};
  kaActionPoint* mActionPoint = nullptr;
};

// Created on first use; deleted by the session.
kaStretcher* GetStretcher();
kaStretcher* FindStretcher();
void DeleteStretcher();
