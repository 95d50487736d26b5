/*
 * Takes a dropped patient out of the hospital and decides when the ambulance drives off.
 * OnPatientPlaced hands the patient over and then either departs at once or, when SendMotherToExit
 * has got a mother walking, sets mWaitingForMum and leaves the departure to OnMumArrived. While
 * that flag is set the bay takes no hits and accepts no patient; Reset clears it without a
 * departure.
 */
#include "actionpoints/kaActionPointAmbulance.h"

#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"
#include "session/kaGame.h"
#include "vehicles/kaAmbulance.h"

bool SendMotherToExit(kaActionPoint* point, kaPatient* patient) {
  if (!point || !patient || patient->GetPatientKind() != kaPatient::kKindChild) return false;
  auto* child = dynamic_cast<kaPatientChild*>(patient);
  // A child without a mother gives null here, so the result is false and the caller departs at
  // once.
  kaPatientMum* mother = child ? child->mMum : nullptr;
  return mother && mother->SetExit(point->GetPatientNode(), point->GetFloor(), point->GetId());
}

kaActionPointAmbulance::kaActionPointAmbulance(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointAmbulance::kaActionPointAmbulance(const kaActionPointAmbulance& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId), mWaitingForMum(prototype.mWaitingForMum) {}

kaActionPointAmbulance::~kaActionPointAmbulance() = default;

std::unique_ptr<kaActionPoint> kaActionPointAmbulance::Clone(int instanceId) const {
  return std::make_unique<kaActionPointAmbulance>(*this, instanceId);
}

bool kaActionPointAmbulance::HitTest(float x, float y) {
  kaAmbulance* ambulance = FindAmbulance();
  if (!ambulance || ambulance->GetState() != kaAmbulance::kParked || mWaitingForMum) return false;
  return ambulance->HitTest(x, y);
}

void kaActionPointAmbulance::Update(float dt) {
  kaActionPoint::Update(dt);
  if (kaAmbulance* ambulance = FindAmbulance()) ambulance->SetHighlight(mHighlight);
}

bool kaActionPointAmbulance::CanAcceptPatient(kaPatient* /*patient*/) {
  return mWaitingForMum == 0;
}

void kaActionPointAmbulance::OnPatientPlaced(kaPatient* patient) {
  patient->SetLifecycle(kaPatient::kLifeHandedOver);
  RemovePatient(patient);
  // Set after RemovePatient, so the patient still names this bay as its current point although it
  // has just been removed from it.
  patient->SetCurrentActionPoint(this);
  if (kaGame* game = FindGame()) game->AddAmbulanceCount();
  if (SendMotherToExit(this, patient)) {
    mWaitingForMum = 1;
    return;
  }
  GetAmbulance()->Depart();
}

void kaActionPointAmbulance::OnMumArrived() {
  // An arrival nobody waits for is ignored, so a repeated call cannot send the ambulance off twice
  // for one child.
  if (mWaitingForMum != 1) return;
  mWaitingForMum = 0;
  GetAmbulance()->Depart();
}

void kaActionPointAmbulance::Reset() {
  mWaitingForMum = 0;
  StopSounds();
}

void kaActionPointAmbulance::StopSounds() {
  kaActionPoint::StopSounds();
  if (kaAmbulance* ambulance = FindAmbulance()) ambulance->StopSounds();
}
