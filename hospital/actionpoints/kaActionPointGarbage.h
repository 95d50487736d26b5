// A waste bin: furniture only.
// It holds no patients, queues no nurse actions and takes no drops.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointGarbage final : public kaActionPoint {
 public:
  explicit kaActionPointGarbage(int type);
  kaActionPointGarbage(const kaActionPointGarbage& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
