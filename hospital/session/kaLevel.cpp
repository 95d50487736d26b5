#include "session/kaLevel.h"

#include <algorithm>

#include "actionpoints/kaActionPoint.h"
#include "patients/kaPatient.h"
#include "session/kaGame.h"
#include "staff/kaNurse.h"

kaLevel::kaLevel() = default;

kaLevel::~kaLevel() {
  // Patients first: a point still holding one must let go of it before either
  // is deleted, and the layers (members) must outlive both.
  for (kaPatient* patient : mPatientList) {
    if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
  }
  while (!mPatientList.empty()) {
    kaPatient* patient = mPatientList.front();
    mPatientList.pop_front();
    delete patient;
  }
  kaLayer* actors = GetActorsLayer();
  for (auto& [id, point] : mActionPoints) {
    // The actors layer may list a point without the point knowing its layer.
    actors->Remove(point);
    delete point;
  }
  mActionPoints.clear();
}

bool kaLevel::AddActionPoint(std::unique_ptr<kaActionPoint> point) {
  if (!point) return false;
  auto [it, added] = mActionPoints.emplace(point->GetId(), point.get());
  if (!added) return false;
  point.release()->SetFloor(mFloorIndex);
  return true;
}

int kaLevel::CountActionPointsOfType(int type) const {
  return static_cast<int>(
      std::count_if(mActionPoints.begin(), mActionPoints.end(),
                    [type](const auto& entry) { return entry.second->GetType() == type; }));
}

kaActionPoint* kaLevel::FindActionPointByType(int type, bool needFreeSlot) const {
  for (const auto& [id, point] : mActionPoints) {
    if (point->GetType() != type) continue;
    if (needFreeSlot && point->GetPatientCount() >= point->GetLinkCount()) continue;
    return point;
  }
  return nullptr;
}

void kaLevel::AddPatient(kaPatient* patient) {
  if (!patient) return;
  if (std::find(mPatientList.begin(), mPatientList.end(), patient) != mPatientList.end()) return;
  mPatientList.push_back(patient);
  patient->SetFloor(mFloorIndex);
}

void kaLevel::RemovePatient(kaPatient* patient) { mPatientList.remove(patient); }

void kaLevel::RemoveAllPatients() {
  while (!mPatientList.empty()) {
    kaPatient* patient = mPatientList.front();
    mPatientList.pop_front();
    if (kaGame* game = FindGame()) game->ForgetPatient(patient->GetNumber());
    if (kaActionPoint* point = patient->GetCurrentActionPoint()) point->RemovePatient(patient);
    delete patient;
  }
}

void kaLevel::ForgetPatient(int patientNumber) {
  for (auto& [id, point] : mActionPoints) point->OnPatientGone(patientNumber);
  if (mNurse) mNurse->DropItemsForPatient(patientNumber);
}

void kaLevel::Update(float dt) {
  for (auto& [id, point] : mActionPoints) point->Update(dt);
  // A patient's step may not add or remove patients of this floor.
  for (kaPatient* patient : mPatientList) patient->Update(dt);
}
