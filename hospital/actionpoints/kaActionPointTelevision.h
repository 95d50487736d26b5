// A television, bought in the workshop for comfort.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointTelevision final : public kaActionPoint {
 public:
  explicit kaActionPointTelevision(int type);
  kaActionPointTelevision(const kaActionPointTelevision& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
