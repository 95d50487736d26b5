// The psychiatry couch: the patient lies on it, drawn mirrored.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"

class kaActionPointPsychiatry final : public kaActionPointMachine {
 public:
  static constexpr int kType = 21;
  explicit kaActionPointPsychiatry(int type = kType);
  kaActionPointPsychiatry(const kaActionPointPsychiatry& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
};
