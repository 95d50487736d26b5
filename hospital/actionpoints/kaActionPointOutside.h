// The outside point where patients leave (type 6) or arrive from another floor (type 9). Its
// patients are not its own. Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointOutside final : public kaActionPoint {
 public:
  explicit kaActionPointOutside(int type);
  kaActionPointOutside(const kaActionPointOutside& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
