// A waiting chair: patients sit here until the triage desk is free.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointChair final : public kaActionPoint {
 public:
  explicit kaActionPointChair(int type);
  kaActionPointChair(const kaActionPointChair& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
