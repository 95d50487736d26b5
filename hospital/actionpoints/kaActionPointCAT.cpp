#include "actionpoints/kaActionPointCAT.h"

#include "patients/kaPatient.h"

kaActionPointCAT::kaActionPointCAT(int type)
    : kaActionPointTreatment(type, L"kaActionPointCAT", true) {}

kaActionPointCAT::kaActionPointCAT(const kaActionPointCAT& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointCAT::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCAT>(*this, instanceId);
}

void kaActionPointCAT::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointCAT::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(19, 20, 21, 22);
}

void kaActionPointCAT::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureHeld, kBodySeated);
}

void kaActionPointCAT::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointCAT::OnBroken() { RequestToolbox(); }
void kaActionPointCAT::StartTreatmentEffects() {}
void kaActionPointCAT::FinishTreatment() { FinishStandardTreatment(); }
