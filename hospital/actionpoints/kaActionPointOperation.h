// The operating table.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointOperation final : public kaActionPointTreatment {
 public:
  explicit kaActionPointOperation(int type);
  kaActionPointOperation(const kaActionPointOperation& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
