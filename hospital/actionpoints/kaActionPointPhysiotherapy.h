// The treadmill: for the first half of the treatment the patient walks on
// the running belt, for the second half it runs fast, drawn by the machine.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointPhysiotherapy final : public kaActionPointMachine {
 public:
  static constexpr int kType = 19;
  explicit kaActionPointPhysiotherapy(int type = kType);
  kaActionPointPhysiotherapy(const kaActionPointPhysiotherapy& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Only sets the half; the sounds start with the halves.
  void StartTreatmentEffects() override;
  void FinishTreatment() override;

  float GetHalfTimer() const { return mHalfTimer; }

 protected:
  void UpdateWorking(float dt) override;

 private:
  float mHalfTimer = 0.0f;
};
