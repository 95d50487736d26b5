#include "actionpoints/kaActionPointCardiology.h"

#include "patients/kaPatient.h"

kaActionPointCardiology::kaActionPointCardiology(int type)
    : kaActionPointTreatment(type, L"kaActionPointCardiology", true) {}

kaActionPointCardiology::kaActionPointCardiology(const kaActionPointCardiology& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointCardiology::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCardiology>(*this, instanceId);
}

void kaActionPointCardiology::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointCardiology::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(52, 53, 56, 57);
}

void kaActionPointCardiology::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointCardiology::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointCardiology::OnBroken() { RequestToolbox(); }
void kaActionPointCardiology::StartTreatmentEffects() {}
void kaActionPointCardiology::FinishTreatment() { FinishStandardTreatment(); }
