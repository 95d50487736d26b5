// The X-ray machine.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointXRay final : public kaActionPointTreatment {
 public:
  explicit kaActionPointXRay(int type);
  kaActionPointXRay(const kaActionPointXRay& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
