// The CAT scanner: the patient sits on its table and is slid into the ring.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointCAT final : public kaActionPointMachine {
 public:
  static constexpr int kType = 17;
  explicit kaActionPointCAT(int type = kType);
  kaActionPointCAT(const kaActionPointCAT& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
