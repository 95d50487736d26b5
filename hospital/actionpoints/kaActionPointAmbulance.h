// The ambulance bay: a patient dropped here leaves by ambulance.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointAmbulance final : public kaActionPoint {
 public:
  explicit kaActionPointAmbulance(int type);
  kaActionPointAmbulance(const kaActionPointAmbulance& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
