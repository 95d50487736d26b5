// The pharmacy counter of an upper floor.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointPharmacy.h"

class kaActionPointUpperPharmacy final : public kaActionPointPharmacy {
 public:
  explicit kaActionPointUpperPharmacy(int type);
  kaActionPointUpperPharmacy(const kaActionPointUpperPharmacy& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
