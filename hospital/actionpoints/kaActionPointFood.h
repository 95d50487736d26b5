// A food machine, bought in the workshop for comfort.
// It holds no patients, queues no nurse actions and takes no drops.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointFood final : public kaActionPoint {
 public:
  explicit kaActionPointFood(int type);
  kaActionPointFood(const kaActionPointFood& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
