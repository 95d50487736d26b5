#include "actionpoints/kaActionPointPhysiotherapy.h"

#include "patients/kaPatient.h"

kaActionPointPhysiotherapy::kaActionPointPhysiotherapy(int type)
    : kaActionPointTreatment(type, L"kaActionPointPhysiotherapy", true) {}

kaActionPointPhysiotherapy::kaActionPointPhysiotherapy(const kaActionPointPhysiotherapy& prototype,
                                                       int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPhysiotherapy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPhysiotherapy>(*this, instanceId);
}

void kaActionPointPhysiotherapy::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointPhysiotherapy::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(23, 24, 26, 27);
}

void kaActionPointPhysiotherapy::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureStanding, kBodyStanding);
}

void kaActionPointPhysiotherapy::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointPhysiotherapy::OnBroken() { RequestToolbox(); }
void kaActionPointPhysiotherapy::StartTreatmentEffects() {}
void kaActionPointPhysiotherapy::FinishTreatment() { FinishStandardTreatment(); }
