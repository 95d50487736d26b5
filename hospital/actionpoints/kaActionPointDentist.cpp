#include "actionpoints/kaActionPointDentist.h"

#include <utility>

#include "patients/kaPatient.h"

kaActionPointDentist::kaActionPointDentist(int type)
    : kaActionPointTreatment(type, L"kaActionPointDentist", true) {}

kaActionPointDentist::kaActionPointDentist(const kaActionPointDentist& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {
  mChildSeat = prototype.mChildSeat;
}

std::unique_ptr<kaActionPoint> kaActionPointDentist::Clone(int instanceId) const {
  return std::make_unique<kaActionPointDentist>(*this, instanceId);
}

void kaActionPointDentist::SetChildSeat(std::unique_ptr<kaObjectAnimation> picture, float x,
                                        float y) {
  mChildSeat.Set(std::move(picture), x, y);
}

void kaActionPointDentist::RenderAt(float dx, float dy) { RenderWithParticles(dx, dy); }

void kaActionPointDentist::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  PlayStateAnimation(48, 49, 50, 51);
}

void kaActionPointDentist::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureHeld, kBodySeated);
}

void kaActionPointDentist::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointDentist::OnBroken() { RequestToolbox(); }
void kaActionPointDentist::StartTreatmentEffects() {}
void kaActionPointDentist::FinishTreatment() { FinishStandardTreatment(); }
