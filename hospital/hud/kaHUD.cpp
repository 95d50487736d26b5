#include "hud/kaHUD.h"

#include <algorithm>
#include <memory>

namespace {
std::unique_ptr<kaHUD>& HudSlot() {
  static std::unique_ptr<kaHUD> hud;
  return hud;
}
}  // namespace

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
  mClock.elapsed = mClock.total > 0.0f ? 0.0f : mClock.total;
}

kaHUD* GetHUD() {
  auto& hud = HudSlot();
  if (!hud) hud = std::make_unique<kaHUD>();
  return hud.get();
}

void DeleteHUD() { HudSlot().reset(); }
