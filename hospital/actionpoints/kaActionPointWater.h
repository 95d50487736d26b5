// A water cooler, bought in the workshop for comfort: bubbles rise through its
// bottle (animation 18) from the first frame it is updated, and it sorts in
// front of patients standing just below its centre.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointWater final : public kaActionPoint {
 public:
  explicit kaActionPointWater(int type);
  kaActionPointWater(const kaActionPointWater& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  void Update(float dt) override;
  float GetSortKeyY() const override;
};
