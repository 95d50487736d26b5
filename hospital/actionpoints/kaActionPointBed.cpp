#include "actionpoints/kaActionPointBed.h"

#include <utility>

#include "patients/kaPatient.h"

kaActionPointBed::kaActionPointBed(int type)
    : kaActionPointTreatment(type, L"kaActionPointBed", false) {}

kaActionPointBed::kaActionPointBed(const kaActionPointBed& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {
  for (int i = 0; i < kInfoPictureCount; ++i) mInfoPictures[i] = prototype.mInfoPictures[i];
}

std::unique_ptr<kaActionPoint> kaActionPointBed::Clone(int instanceId) const {
  return std::make_unique<kaActionPointBed>(*this, instanceId);
}

bool kaActionPointBed::SetInfoPicture(int index, std::unique_ptr<kaObjectAnimation> picture,
                                      float x, float y) {
  if (index < 0 || index >= kInfoPictureCount) return false;
  mInfoPictures[index].Set(std::move(picture), x, y);
  return true;
}

bool kaActionPointBed::IsFree() const { return false; }
bool kaActionPointBed::IsBroken() const { return false; }
bool kaActionPointBed::Break() { return false; }

void kaActionPointBed::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointBed::OnPatientReturned(kaPatient* patient) {
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

void kaActionPointBed::StartTreatmentEffects() {}
void kaActionPointBed::FinishTreatment() { FinishStandardTreatment(); }
