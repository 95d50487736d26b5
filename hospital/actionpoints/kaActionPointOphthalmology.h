// The eye examination machine.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointOphthalmology final : public kaActionPointTreatment {
 public:
  explicit kaActionPointOphthalmology(int type);
  kaActionPointOphthalmology(const kaActionPointOphthalmology& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
