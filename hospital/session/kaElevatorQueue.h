// The floor-transfer queue of a hospital: the patients riding the elevator,
// in the order they entered, and the floor they ride to. The session owns it
// and every floor and elevator point of that hospital shares it.
//
// A queued patient stays in the list of the floor where it boarded and keeps
// that floor as its own; it is only out of that floor's picture.
#pragma once

#include <list>

class kaPatient;

class kaElevatorQueue {
 public:
  static constexpr int kCapacity = 4;

  kaElevatorQueue() = default;
  kaElevatorQueue(const kaElevatorQueue&) = delete;
  kaElevatorQueue& operator=(const kaElevatorQueue&) = delete;
  // Deletes the patients still queued: they stand in no floor's picture.
  ~kaElevatorQueue();

  // Appends the patient while fewer than mCapacity are queued; false (nothing
  // changes) when the queue is full or the patient is null or already queued.
  bool Push(kaPatient* patient);
  // Every queued patient with that number leaves the queue (not deleted); an
  // emptied queue is no longer pending.
  void Forget(int patientNumber);
  bool Contains(const kaPatient* patient) const;
  bool IsEmpty() const { return mPatients.empty(); }
  kaPatient* GetFront() const { return mPatients.empty() ? nullptr : mPatients.front(); }

  int mTargetFloor = 0;
  int mCapacity = kCapacity;
  std::list<kaPatient*> mPatients;
  bool mPending = false;
};
