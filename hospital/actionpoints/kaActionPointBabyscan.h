// The baby scanner: the mother lies on it, drawn mirrored, the probe over her.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointBabyscan final : public kaActionPointMachine {
 public:
  static constexpr int kType = 23;
  explicit kaActionPointBabyscan(int type = kType);
  kaActionPointBabyscan(const kaActionPointBabyscan& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
