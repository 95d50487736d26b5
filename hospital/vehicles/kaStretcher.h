// The stretcher that carries an ambulance patient from the ambulance to the
// stretcher spot and rolls back out of view. States: 0 carrying a patient to
// the spot, 1 parked at the spot, 2 returning, 3 idle (hidden).
//
// Its moves take no time yet: each Update finishes the move under way.
#pragma once

#include <memory>

class kaActionPoint;
class kaPatient;

class kaStretcher {
 public:
  static constexpr int kCarrying = 0;
  static constexpr int kParked = 1;
  static constexpr int kReturning = 2;
  static constexpr int kIdle = 3;

  kaStretcher();
  kaStretcher(const kaStretcher&) = delete;
  kaStretcher& operator=(const kaStretcher&) = delete;
  ~kaStretcher();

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
  // Puts an idle stretcher at the start of its path. It has no path yet, so
  // it stays where it is.
  void SnapToStart() {}

  // Carrying ends parked; returning ends idle.
  void Update(float dt);

 private:
  int mState = kIdle;
  std::unique_ptr<kaPatient> mPatient;
  kaActionPoint* mActionPoint = nullptr;
};

// Created on first use; deleted by the session.
kaStretcher* GetStretcher();
kaStretcher* FindStretcher();
void DeleteStretcher();
