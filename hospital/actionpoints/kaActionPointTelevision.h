// A television on its stand, bought in the workshop for comfort: it shows its
// cartoon (animation 188) from the first frame it is updated, and sorts behind
// what stands before its upper part.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointTelevision final : public kaActionPoint {
 public:
  explicit kaActionPointTelevision(int type);
  kaActionPointTelevision(const kaActionPointTelevision& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  void Update(float dt) override;
  float GetSortKeyY() const override;
};
