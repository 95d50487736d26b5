// The operating table: the patient sits on it and is hidden under the drapes
// while the instruments spark once per pass of their frame.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointOperation final : public kaActionPointMachine {
 public:
  static constexpr int kType = 26;
  explicit kaActionPointOperation(int type = kType);
  kaActionPointOperation(const kaActionPointOperation& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
