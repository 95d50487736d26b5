// The cardiology machine.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointCardiology final : public kaActionPointTreatment {
 public:
  explicit kaActionPointCardiology(int type);
  kaActionPointCardiology(const kaActionPointCardiology& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
