#include "hud/kaHUD.h"

#include <algorithm>

#include "data/kaGlobals.h"
#include "patients/kaPatient.h"

namespace {
// Made on first use, deleted by DeleteHUD: nothing of it outlives the
// services it uses.
kaHUD* gHUD = nullptr;
}  // namespace

void kaHUDAlert::AddPatient(kaPatient* patient) {
  if (!patient) return;
  const int number = patient->GetNumber();
  if (std::find(mNumbers.begin(), mNumbers.end(), number) != mNumbers.end()) return;
  mNumbers.push_back(number);
}

void kaHUDAlert::Update(float /*dt*/) {
  const float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
  const float share = GetGlobalFloat(L"kaPatient", L"PatientAlertHealthPercentage");
  std::erase_if(mNumbers, [&](int number) {
    const kaPatient* patient = FindPatient(number);
    if (!patient || patient->IsDone() || patient->GetHealth() <= 0.0f) return true;
    return maxHealth > 0.0f && patient->GetHealth() / maxHealth > share;
  });
}

kaHUD::kaHUD() { mStars.count = GetGlobalInt(L"kaGame", L"StageCount"); }

void kaHUD::Update(float dt) {
  mAlerts.Update(dt);
  clickedId = 0;
}

void kaHUD::AddMoney(float amount) { mMoneyTarget += amount; }

void kaHUD::AddSatisfaction(float amount) {
  mSatisfactionTarget = std::min(mSatisfactionTarget + amount, mSatisfactionMaximum);
}

void kaHUD::Reset() {
  treatedCount = 0;
  objectiveCount = 0;
  leftCount = 0;
  mMoneyTarget = 0.0f;
  mSatisfactionTarget = 0.0f;
  mMeterExpert = false;
  mAlerts.Clear();
  mClock.elapsed = mClock.total > 0.0f ? 0.0f : mClock.total;
}

kaHUD* GetHUD() {
  if (!gHUD) gHUD = new kaHUD();
  return gHUD;
}

void DeleteHUD() {
  kaHUD* hud = gHUD;
  gHUD = nullptr;
  delete hud;
}
