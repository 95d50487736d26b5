#include "actionpoints/kaActionPointChemotherapy.h"

#include "patients/kaPatient.h"

kaActionPointChemotherapy::kaActionPointChemotherapy(int type)
    : kaActionPointTreatment(type, L"kaActionPointChemotherapy", true) {}

kaActionPointChemotherapy::kaActionPointChemotherapy(const kaActionPointChemotherapy& prototype,
                                                     int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointChemotherapy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointChemotherapy>(*this, instanceId);
}

void kaActionPointChemotherapy::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointChemotherapy::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(37, 38, 40, 41);
}

void kaActionPointChemotherapy::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureStanding, kBodyStanding);
}

void kaActionPointChemotherapy::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointChemotherapy::OnBroken() { RequestToolbox(); }
void kaActionPointChemotherapy::StartTreatmentEffects() {}
void kaActionPointChemotherapy::FinishTreatment() { FinishStandardTreatment(); }
