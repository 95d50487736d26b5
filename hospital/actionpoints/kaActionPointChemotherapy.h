// The chemotherapy station: the patient stands at the drip, which runs over it.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointChemotherapy final : public kaActionPointMachine {
 public:
  static constexpr int kType = 22;
  explicit kaActionPointChemotherapy(int type = kType);
  kaActionPointChemotherapy(const kaActionPointChemotherapy& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
