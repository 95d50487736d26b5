#include "tutorial/kaTutorial.h"

#include "actionpoints/kaActionPoint.h"
#include "patients/kaPatient.h"
#include "staff/kaNurse.h"

namespace {
// Made on first use, deleted by DeleteTutorial.
kaTutorial* gTutorial = nullptr;

// Point type ids the rules name.
constexpr int kBed = 1;
constexpr int kChair = 2;
constexpr int kTriage = 7;
constexpr int kElevator = 8;
constexpr int kLaundry = 10;
constexpr int kPharmacy = 11;
constexpr int kAmbulance = 12;
constexpr int kPhysiotherapy = 19;

// The step that waits for patient 0's drop on a physiotherapy machine and
// for its prescription on the first upper floor's shelf, in either order.
constexpr int kShelvingStep = 13107;

bool InRange(int step, int first, int last) { return step >= first && step <= last; }
}  // namespace

void kaTutorial::SetStep(int step) {
  mStep = step;
  mActive = true;
  if (step == kShelvingStep) mOtherHalfDone = false;
}

bool kaTutorial::IsTimeRunning() const {
  if (!mActive) return true;
  if (mStep == 11118 || mStep == 11119) return IsWindowClosed();
  if (mStep == 11302 || InRange(mStep, 11601, 11603) || InRange(mStep, 13100, 13110) ||
      InRange(mStep, 16101, 16104)) {
    return false;
  }
  return mStep > 11199;
}

bool kaTutorial::MaySpawnPatient() const {
  if (!mActive) return true;
  if (mStep == 11102 || InRange(mStep, 13100, 13110) || InRange(mStep, 16101, 16104)) {
    return !FindPatient(0);
  }
  if (mStep == 11112 || mStep == 11301 || mStep == 11302) return !FindPatient(1);
  if (mStep == 11115) return !FindPatient(2);
  if (InRange(mStep, 11601, 11603)) return false;
  return mStep > 11199;
}

bool kaTutorial::MayNurseWalkTo(kaActionPoint* point, kaNurse* nurse) {
  if (!mActive || !point) return true;
  const int type = point->GetType();
  if (mStep == 11202) {
    if (nurse && !nurse->HasFreeHand()) return type == kLaundry || type == kPharmacy;
    if (type != kBed) return false;
    SetStep(11203);
    return true;
  }
  if (mStep == 11203) {
    if (type != kLaundry) return false;
    SetStep(11204);
    return true;
  }
  return true;
}

bool kaTutorial::MayDropPatient(kaPatient* patient, kaActionPoint* point) {
  if (!mActive || !point) return true;
  const int type = point->GetType();
  const int number = patient ? patient->GetNumber() : -1;
  if (mStep == 11302) return type == kChair;
  if (mStep == 11300 || mStep == 11601 || mStep == 11602) {
    if (mStep != 11300 && type == kAmbulance) return false;
    return number == 0 || type == kTriage;
  }
  if (InRange(mStep, 13100, 13110)) {
    if (type == kElevator) return mStep == 13103 || mStep == 13109;
    return type != kAmbulance;
  }
  if (mStep == 16101) return type == kTriage;
  if (InRange(mStep, 16102, 16104)) return type == kElevator;
  if (mStep <= 11116) return type != kAmbulance;
  return true;
}

void kaTutorial::OnPatientDropped(kaActionPoint* point, kaPatient* patient) {
  mLastDropPoint = point;
  mLastDropPatient = patient ? patient->GetNumber() : -1;
  if (!mActive || !point || !patient) return;
  if (mStep == kShelvingStep && patient->GetNumber() == 0 && point->GetType() == kPhysiotherapy) {
    OnHalfDone();
  }
}

bool kaTutorial::OnElevatorCall(kaPatient* patient, int floor) {
  if (!mActive || mStep != 16103) return true;
  if (!patient || patient->GetNumber() != 0 || floor != 2) return false;
  SetStep(16104);
  return true;
}

void kaTutorial::OnPrescriptionShelved(int floor, int patientNumber) {
  if (mActive && mStep == kShelvingStep && floor == 1 && patientNumber == 0) OnHalfDone();
}

void kaTutorial::OnHalfDone() {
  if (mOtherHalfDone) {
    SetStep(kShelvingStep + 1);
  } else {
    mOtherHalfDone = true;
  }
}

void kaTutorial::OnNurseArrived(kaActionPoint* point) { mLastNurseArrival = point; }

void kaTutorial::OnActionPointUsed(kaActionPoint* point, kaPatient* patient) {
  mLastUsedPoint = point;
  mLastUsedPatient = patient ? patient->GetNumber() : -1;
}

kaTutorial* GetTutorial() {
  if (!gTutorial) gTutorial = new kaTutorial();
  return gTutorial;
}

void DeleteTutorial() {
  kaTutorial* tutorial = gTutorial;
  gTutorial = nullptr;
  delete tutorial;
}
