// The helicopter pad: a patient dropped here leaves by helicopter.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointMumHandler.h"

class kaActionPointHelicopter final : public kaActionPoint, public kaActionPointMumHandler {
 public:
  explicit kaActionPointHelicopter(int type);
  kaActionPointHelicopter(const kaActionPointHelicopter& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // The mother of a child it took away has come. The helicopter does not
  // fly yet, so nothing waits for her.
  void OnMumArrived() override;
};
