// The psychiatry couch.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointPsychiatry final : public kaActionPointTreatment {
 public:
  explicit kaActionPointPsychiatry(int type);
  kaActionPointPsychiatry(const kaActionPointPsychiatry& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
