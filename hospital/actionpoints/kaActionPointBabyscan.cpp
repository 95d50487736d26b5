#include "actionpoints/kaActionPointBabyscan.h"

#include "patients/kaPatient.h"

kaActionPointBabyscan::kaActionPointBabyscan(int type)
    : kaActionPointTreatment(type, L"kaActionPointBabyscan", true) {}

kaActionPointBabyscan::kaActionPointBabyscan(const kaActionPointBabyscan& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointBabyscan::Clone(int instanceId) const {
  return std::make_unique<kaActionPointBabyscan>(*this, instanceId);
}

void kaActionPointBabyscan::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointBabyscan::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(43, 44, 46, 47);
}

void kaActionPointBabyscan::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointBabyscan::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointBabyscan::OnBroken() { RequestToolbox(); }
void kaActionPointBabyscan::StartTreatmentEffects() {}
void kaActionPointBabyscan::FinishTreatment() { FinishStandardTreatment(); }
