#include "actionpoints/kaActionPointXRay.h"

#include "patients/kaPatient.h"

kaActionPointXRay::kaActionPointXRay(int type)
    : kaActionPointTreatment(type, L"kaActionPointXRay", true) {}

kaActionPointXRay::kaActionPointXRay(const kaActionPointXRay& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointXRay::Clone(int instanceId) const {
  return std::make_unique<kaActionPointXRay>(*this, instanceId);
}

void kaActionPointXRay::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointXRay::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(1, 2, 3, 4);
}

void kaActionPointXRay::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureStanding, kBodyStanding);
}

void kaActionPointXRay::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointXRay::OnBroken() { RequestToolbox(); }
void kaActionPointXRay::StartTreatmentEffects() {}
void kaActionPointXRay::FinishTreatment() { FinishStandardTreatment(); }
