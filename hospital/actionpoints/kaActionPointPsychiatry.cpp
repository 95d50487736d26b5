#include "actionpoints/kaActionPointPsychiatry.h"

#include "patients/kaPatient.h"

kaActionPointPsychiatry::kaActionPointPsychiatry(int type)
    : kaActionPointTreatment(type, L"kaActionPointPsychiatry", true) {}

kaActionPointPsychiatry::kaActionPointPsychiatry(const kaActionPointPsychiatry& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPsychiatry::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPsychiatry>(*this, instanceId);
}

void kaActionPointPsychiatry::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointPsychiatry::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(33, 34, 35, 36);
}

void kaActionPointPsychiatry::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointPsychiatry::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointPsychiatry::OnBroken() { RequestToolbox(); }
void kaActionPointPsychiatry::StartTreatmentEffects() {}
void kaActionPointPsychiatry::FinishTreatment() { FinishStandardTreatment(); }
