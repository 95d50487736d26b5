// The ambulance that brings patients to the ambulance bay and takes others
// away. States: 0 parked at the bay, 1 leaving, 2 arriving, 3 away.
//
// Its drives take no time yet: each Update finishes the drive under way.
#pragma once

#include <memory>

class kaPatient;

class kaAmbulance {
 public:
  static constexpr int kParked = 0;
  static constexpr int kLeaving = 1;
  static constexpr int kArriving = 2;
  static constexpr int kAway = 3;

  kaAmbulance();
  kaAmbulance(const kaAmbulance&) = delete;
  kaAmbulance& operator=(const kaAmbulance&) = delete;
  ~kaAmbulance();

  int GetState() const { return mState; }

  // The patient it brings (owned), or null.
  kaPatient* GetPatient() const { return mPatient.get(); }
  // Takes the patient to bring; one it already carried is deleted.
  void SetPatient(std::unique_ptr<kaPatient> patient);
  // Hands its patient over (to the stretcher); null when it carries none.
  std::unique_ptr<kaPatient> TakePatient();

  // Only when away: drives in (arriving).
  void Arrive();
  // Only when parked: drives off (leaving).
  void Depart();
  // Away, empty (its patient deleted).
  void Reset();

  // Leaving ends away; arriving ends parked; away with a patient drives in.
  void Update(float dt);

 private:
  int mState = kAway;
  std::unique_ptr<kaPatient> mPatient;
};

// Created on first use; deleted by the session.
kaAmbulance* GetAmbulance();
kaAmbulance* FindAmbulance();
void DeleteAmbulance();
