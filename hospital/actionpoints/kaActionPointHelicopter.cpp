/*
 * Turns a patient dropped on the pad into a departure of the helicopter. OnPatientPlaced either
 * starts the take-off at once or sets mWaitingForMum, and then OnMumArrived starts it. While that
 * flag is set, HitTest and CanAcceptPatient both refuse, so no second patient comes in between.
 */
#include "actionpoints/kaActionPointHelicopter.h"

#include "actionpoints/kaActionPointAmbulance.h"
#include "patients/kaPatient.h"
#include "vehicles/kaHelicopter.h"

kaActionPointHelicopter::kaActionPointHelicopter(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointHelicopter::kaActionPointHelicopter(const kaActionPointHelicopter& prototype,
                                                 int instanceId)
    : kaActionPoint(prototype, instanceId), mWaitingForMum(prototype.mWaitingForMum) {}

kaActionPointHelicopter::~kaActionPointHelicopter() = default;

std::unique_ptr<kaActionPoint> kaActionPointHelicopter::Clone(int instanceId) const {
  return std::make_unique<kaActionPointHelicopter>(*this, instanceId);
}

bool kaActionPointHelicopter::HitTest(float x, float y) {
  kaHelicopter* helicopter = FindHelicopter();
  if (!helicopter || helicopter->GetState() != kaHelicopter::kLanded || mWaitingForMum) {
    return false;
  }
  return helicopter->HitTest(x, y);
}

// Checks the wait for a mother only; whether the helicopter has landed is tested in HitTest.
bool kaActionPointHelicopter::CanAcceptPatient(kaPatient* /*patient*/) {
  return mWaitingForMum == 0;
}

void kaActionPointHelicopter::OnPatientPlaced(kaPatient* patient) {
  patient->SetLifecycle(kaPatient::kLifeHandedOver);
  RemovePatient(patient);
  // True means that a mother is now walking to the pad, so the take-off is left to OnMumArrived.
  if (SendMotherToExit(this, patient)) {
    mWaitingForMum = 1;
    return;
  }
  // Already lifting off or away: the take-off under way goes on.
  GetHelicopter()->TakeOff();
}

void kaActionPointHelicopter::OnMumArrived() {
  // An arrival nobody waits for is ignored, such as one after Reset has cleared the flag; it must
  // not send the helicopter off.
  if (mWaitingForMum != 1) return;
  mWaitingForMum = 0;
  GetHelicopter()->TakeOff();
}

void kaActionPointHelicopter::Reset() {
  StopSounds();
  if (kaHelicopter* helicopter = FindHelicopter()) helicopter->Reset();
  mWaitingForMum = 0;
}

void kaActionPointHelicopter::StopSounds() {
  kaActionPoint::StopSounds();
  if (kaHelicopter* helicopter = FindHelicopter()) helicopter->StopSounds();
}
