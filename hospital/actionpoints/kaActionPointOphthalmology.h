// The eye examination machine: the patient lies back, the lenses turn before
// the eyes and a puff of dust blows once per examination.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointOphthalmology final : public kaActionPointMachine {
 public:
  static constexpr int kType = 20;
  explicit kaActionPointOphthalmology(int type = kType);
  kaActionPointOphthalmology(const kaActionPointOphthalmology& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
