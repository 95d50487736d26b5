#include "actionpoints/kaActionPointOphthalmology.h"

#include "patients/kaPatient.h"

kaActionPointOphthalmology::kaActionPointOphthalmology(int type)
    : kaActionPointTreatment(type, L"kaActionPointOphthalmology", true) {}

kaActionPointOphthalmology::kaActionPointOphthalmology(const kaActionPointOphthalmology& prototype,
                                                       int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOphthalmology::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOphthalmology>(*this, instanceId);
}

void kaActionPointOphthalmology::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointOphthalmology::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(28, 29, 31, 32);
}

void kaActionPointOphthalmology::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointOphthalmology::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointOphthalmology::OnBroken() { RequestToolbox(); }
void kaActionPointOphthalmology::StartTreatmentEffects() {}
void kaActionPointOphthalmology::FinishTreatment() { FinishStandardTreatment(); }
