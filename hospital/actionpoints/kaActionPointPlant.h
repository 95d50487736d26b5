// A pot plant, bought in the workshop for comfort.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointPlant final : public kaActionPoint {
 public:
  explicit kaActionPointPlant(int type);
  kaActionPointPlant(const kaActionPointPlant& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
