// The laundry basket that takes the dirty bed sheets.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointLaundry final : public kaActionPoint {
 public:
  explicit kaActionPointLaundry(int type);
  kaActionPointLaundry(const kaActionPointLaundry& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
