// The X-ray machine: the patient stands behind its screen, drawn once, behind the
// machine, and not at all while the skeleton shows.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointXRay final : public kaActionPointMachine {
 public:
  static constexpr int kType = 3;
  explicit kaActionPointXRay(int type = kType);
  kaActionPointXRay(const kaActionPointXRay& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
