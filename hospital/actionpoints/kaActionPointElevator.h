// The elevator of a floor.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointElevator final : public kaActionPoint {
 public:
  explicit kaActionPointElevator(int type);
  kaActionPointElevator(const kaActionPointElevator& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
