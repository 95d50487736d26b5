// The CAT scanner.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointCAT final : public kaActionPointTreatment {
 public:
  explicit kaActionPointCAT(int type);
  kaActionPointCAT(const kaActionPointCAT& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
