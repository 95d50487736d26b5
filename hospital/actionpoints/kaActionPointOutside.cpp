/*
 * Collects standing patients in a layer and draws that layer in place of a picture. Placing and
 * returning a patient take the same path, which ends with the patient in mLayer.
 */
#include "actionpoints/kaActionPointOutside.h"

#include "patients/kaPatient.h"

kaActionPointOutside::kaActionPointOutside(int type) : kaActionPoint(type) {
  mOwnsPatients = false;
}

kaActionPointOutside::kaActionPointOutside(const kaActionPointOutside& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

kaActionPointOutside::~kaActionPointOutside() = default;

std::unique_ptr<kaActionPoint> kaActionPointOutside::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOutside>(*this, instanceId);
}

void kaActionPointOutside::RenderAt(float dx, float dy) {
  // Copied at each draw, so a fade of the point reaches its patients too.
  mLayer.SetAlpha(GetAlpha());
  mLayer.RenderAt(dx, dy);
}

void kaActionPointOutside::OnPatientPlaced(kaPatient* patient) {
  if (!patient) return;
  if (patient->GetPosture() != kaPatient::kPostureStanding) {
    patient->SetPosture(kaPatient::kPostureStanding);
    patient->SetBodyAnimation(8);
    // A step of no time lets the patient take on the new posture without moving its animations on.
    patient->Update(0.0f);
  }
  patient->SetLayer(&mLayer);
}

void kaActionPointOutside::OnPatientReturned(kaPatient* patient) { OnPatientPlaced(patient); }
