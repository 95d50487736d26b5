// A place where a machine can be bought. It takes no data of its own.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointEmpty final : public kaActionPoint {
 public:
  explicit kaActionPointEmpty(int type);
  kaActionPointEmpty(const kaActionPointEmpty& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
