// The ultrasound scanner.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointUltraScan final : public kaActionPointTreatment {
 public:
  explicit kaActionPointUltraScan(int type);
  kaActionPointUltraScan(const kaActionPointUltraScan& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
