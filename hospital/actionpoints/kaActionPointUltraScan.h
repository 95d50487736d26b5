// The ultrasound cart: the patient stands beside it, the scan sweeps over its
// screen while it works.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointUltraScan final : public kaActionPointMachine {
 public:
  static constexpr int kType = 31;
  explicit kaActionPointUltraScan(int type = kType);
  kaActionPointUltraScan(const kaActionPointUltraScan& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Below its centre by 0.3 of its height: it sorts in front of the patients
  // standing at its upper part.
  float GetSortKeyY() const override;
};
