// A closet: furniture only. The four variants (types 27 to 30) share this class and differ by their
// pictures. Stand-in of the class: the configuration it reads and its copy; the behaviour comes
// with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointCloset final : public kaActionPoint {
 public:
  explicit kaActionPointCloset(int type);
  kaActionPointCloset(const kaActionPointCloset& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
