// The chemotherapy station.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointChemotherapy final : public kaActionPointTreatment {
 public:
  explicit kaActionPointChemotherapy(int type);
  kaActionPointChemotherapy(const kaActionPointChemotherapy& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
