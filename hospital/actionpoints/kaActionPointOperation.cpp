#include "actionpoints/kaActionPointOperation.h"

#include "patients/kaPatient.h"

kaActionPointOperation::kaActionPointOperation(int type)
    : kaActionPointTreatment(type, L"kaActionPointOperation", true) {}

kaActionPointOperation::kaActionPointOperation(const kaActionPointOperation& prototype,
                                               int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOperation::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOperation>(*this, instanceId);
}

void kaActionPointOperation::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointOperation::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(58, 59, 60, 61);
}

void kaActionPointOperation::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureHeld, kBodySeated);
}

void kaActionPointOperation::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointOperation::OnBroken() { RequestToolbox(); }
void kaActionPointOperation::StartTreatmentEffects() {}
void kaActionPointOperation::FinishTreatment() { FinishStandardTreatment(); }
