// The hospital's sliding glass door.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointGlassDoor final : public kaActionPoint {
 public:
  explicit kaActionPointGlassDoor(int type);
  kaActionPointGlassDoor(const kaActionPointGlassDoor& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
