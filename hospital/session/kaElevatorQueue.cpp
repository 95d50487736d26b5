/*
 * Keeps elevator riders in boarding order, each at most once; whoever is still queued at
 * destruction is deleted here.
 */
#include "session/kaElevatorQueue.h"

#include <algorithm>

#include "patients/kaPatient.h"

kaElevatorQueue::~kaElevatorQueue() {
  for (kaPatient* patient : mPatients) delete patient;
}

bool kaElevatorQueue::Push(kaPatient* patient) {
  if (!patient || Contains(patient)) return false;
  if (static_cast<int>(mPatients.size()) >= mCapacity) return false;
  mPatients.push_back(patient);
  return true;
}

void kaElevatorQueue::Forget(int patientNumber) {
  // Compares numbers rather than pointers, so one call removes every entry carrying that number.
  mPatients.remove_if([patientNumber](const kaPatient* p) { return p->GetNumber() == patientNumber; });
  if (mPatients.empty()) mPending = false;
}

bool kaElevatorQueue::Contains(const kaPatient* patient) const {
  return std::find(mPatients.begin(), mPatients.end(), patient) != mPatients.end();
}
