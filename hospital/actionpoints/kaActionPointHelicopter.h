// The helicopter pad: a patient dropped here leaves by helicopter.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointHelicopter final : public kaActionPoint {
 public:
  explicit kaActionPointHelicopter(int type);
  kaActionPointHelicopter(const kaActionPointHelicopter& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
