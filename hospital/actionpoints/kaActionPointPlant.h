// A pot plant, bought in the workshop for comfort.
// It holds no patients, queues no nurse actions and takes no drops.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointPlant final : public kaActionPoint {
 public:
  explicit kaActionPointPlant(int type);
  kaActionPointPlant(const kaActionPointPlant& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
