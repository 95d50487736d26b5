#include "actionpoints/kaActionPointUltraScan.h"

#include "patients/kaPatient.h"

kaActionPointUltraScan::kaActionPointUltraScan(int type)
    : kaActionPointTreatment(type, L"kaActionPointUltraScan", true) {}

kaActionPointUltraScan::kaActionPointUltraScan(const kaActionPointUltraScan& prototype,
                                               int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointUltraScan::Clone(int instanceId) const {
  return std::make_unique<kaActionPointUltraScan>(*this, instanceId);
}

void kaActionPointUltraScan::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointUltraScan::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(62, -1, 64, 65);
}

void kaActionPointUltraScan::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureStanding, kBodyStanding);
}

void kaActionPointUltraScan::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointUltraScan::OnBroken() { RequestToolbox(); }
void kaActionPointUltraScan::StartTreatmentEffects() {}
void kaActionPointUltraScan::FinishTreatment() { FinishStandardTreatment(); }
