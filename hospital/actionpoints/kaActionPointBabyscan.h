// The baby scanner.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointBabyscan final : public kaActionPointTreatment {
 public:
  explicit kaActionPointBabyscan(int type);
  kaActionPointBabyscan(const kaActionPointBabyscan& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
