// A waste bin: furniture only.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointGarbage final : public kaActionPoint {
 public:
  explicit kaActionPointGarbage(int type);
  kaActionPointGarbage(const kaActionPointGarbage& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
