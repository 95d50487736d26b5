// The ambulance bay: a patient dropped here leaves by ambulance.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointMumHandler.h"

class kaActionPointAmbulance final : public kaActionPoint, public kaActionPointMumHandler {
 public:
  explicit kaActionPointAmbulance(int type);
  kaActionPointAmbulance(const kaActionPointAmbulance& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // The mother of a child it took away has come: the ambulance may leave.
  void OnMumArrived() override;
};
