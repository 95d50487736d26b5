// The ambulance that brings patients to the ambulance bay and takes others
// away. States: 0 parked at the bay, 1 leaving, 2 arriving, 3 away.
//
// Its drives take no time yet and it draws nothing: each Update finishes the
// drive under way. Of its part of Media\transportInfo.xml it reads the path.
#pragma once

#include <memory>

#include "scene/kaMovable.h"

class kaPatient;

class kaAmbulance : public kaMovable {
 public:
  // Path points: 0 the start (away, out of view), 1 the bay, 2 where it
  // drives off to.
  static constexpr int kPathPoints = 3;

  static constexpr int kParked = 0;
  static constexpr int kLeaving = 1;
  static constexpr int kArriving = 2;
  static constexpr int kAway = 3;

  kaAmbulance();
  kaAmbulance(const kaAmbulance&) = delete;
  kaAmbulance& operator=(const kaAmbulance&) = delete;
  ~kaAmbulance() override;

  // Reads its path points (ambulancePath) from Media\transportInfo.xml, or
  // from buffer when given; false when the file cannot be read, does not
  // parse or has no TransportInfo root. Lines it cannot use are skipped.
  bool LoadTransportInfo(const char* buffer = nullptr);
  // Path point index (0..2; others read as point 0).
  float GetPathX(int index) const;
  float GetPathY(int index) const;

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
  float mPath[kPathPoints][2] = {};
};

// Created on first use; deleted by the session.
kaAmbulance* GetAmbulance();
kaAmbulance* FindAmbulance();
void DeleteAmbulance();
