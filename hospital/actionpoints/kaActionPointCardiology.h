// The cardiology table: the patient lies under the heart monitor, the
// electrodes and a beating heart over it; for the last part of the
// treatment (as long as the shock animation lasts) the paddles' shock.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointCardiology final : public kaActionPointMachine {
 public:
  static constexpr int kType = 25;
  explicit kaActionPointCardiology(int type = kType);
  kaActionPointCardiology(const kaActionPointCardiology& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  void StartTreatmentEffects() override;

  // The length of the shock animation (its frames over its rate).
  float GetOverlayDuration() const { return mOverlayDuration; }
  bool IsSecondPhase() const { return mSecondPhase; }

 protected:
  void UpdateWorking(float dt) override;

 private:
  float mOverlayDuration = 0.0f;
  float mPhaseTimer = 0.0f;
  bool mSecondPhase = false;
};
