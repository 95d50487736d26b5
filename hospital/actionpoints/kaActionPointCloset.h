// A closet: furniture only. The four variants (types 27 to 30) share this class, each keeping
// the type it is built for, and differ by their catalogue pictures.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointCloset final : public kaActionPoint {
 public:
  explicit kaActionPointCloset(int type);
  kaActionPointCloset(const kaActionPointCloset& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
