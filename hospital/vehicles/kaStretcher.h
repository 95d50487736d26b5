// The stretcher that carries an ambulance patient from the ambulance to the
// stretcher spot and rolls back out of view. States: 0 carrying a patient to
// the spot, 1 parked at the spot, 2 returning, 3 idle (hidden).
//
// Its moves take no time yet and it draws nothing: each Update finishes the
// move under way. Of its part of Media\transportInfo.xml it reads the
// patient's place on it and its animation ids.
#pragma once

#include <memory>

#include "scene/kaMovable.h"

class kaActionPoint;
class kaPatient;

class kaStretcher : public kaMovable {
 public:
  static constexpr int kPoses = 5;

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
  // Animation id by pose: 0-3 moving up-left, up-right, down-left,
  // down-right, 4 parked.
  int GetAnimationId(int pose) const;

  int GetState() const { return mState; }
  bool IsIdle() const { return mState == kIdle; }

  kaPatient* GetPatient() const { return mPatient.get(); }
  // The ambulance hands its patient over: the stretcher rolls to the spot. A
  // null patient changes nothing.
  void LoadPatient(std::unique_ptr<kaPatient> patient);
  // The player takes the patient off the parked stretcher; null when none.
  std::unique_ptr<kaPatient> TakePatient();
  // Only while carrying or parked: rolls back out of view.
  void Return();
  // Idle, empty (its patient deleted).
  void Reset();

  // The stretcher spot it serves (not owned), or null.
  void SetActionPoint(kaActionPoint* point) { mActionPoint = point; }
  kaActionPoint* GetActionPoint() const { return mActionPoint; }
  // With a spot: at the walk node where patients come in (kaPatient,
  // PatientStartNode) of the spot's floor.
  void SnapToStart();

  // Carrying ends parked; returning ends idle.
  void Update(float dt);

 private:
  int mState = kIdle;
  std::unique_ptr<kaPatient> mPatient;
  kaActionPoint* mActionPoint = nullptr;
  int mAnimationIds[kPoses] = {};
  float mLinkPoint[2] = {};
  float mLinkUnused[2] = {};
};

// Created on first use; deleted by the session.
kaStretcher* GetStretcher();
kaStretcher* FindStretcher();
void DeleteStretcher();
