#include "actionpoints/kaActionPointQuickTreat.h"

#include "patients/kaPatient.h"

kaActionPointQuickTreat::kaActionPointQuickTreat(int type)
    : kaActionPointTreatment(type, L"kaActionPointQuickTreat", false) {}

kaActionPointQuickTreat::kaActionPointQuickTreat(const kaActionPointQuickTreat& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointQuickTreat::Clone(int instanceId) const {
  return std::make_unique<kaActionPointQuickTreat>(*this, instanceId);
}

bool kaActionPointQuickTreat::IsFree() const { return false; }
bool kaActionPointQuickTreat::IsBroken() const { return false; }
bool kaActionPointQuickTreat::Break() { return false; }

void kaActionPointQuickTreat::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(5, 6, 5, 8);
}

void kaActionPointQuickTreat::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointQuickTreat::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointQuickTreat::StartTreatmentEffects() {}
void kaActionPointQuickTreat::FinishTreatment() { FinishStandardTreatment(); }
