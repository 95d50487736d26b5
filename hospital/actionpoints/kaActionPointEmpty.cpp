/*
 * A plain point whose clones start with slot kind kUnset instead of the prototype's, so each
 * placed one needs its own SetSlotKind call.
 */
#include "actionpoints/kaActionPointEmpty.h"

kaActionPointEmpty::kaActionPointEmpty(int type) : kaActionPoint(type) {}

kaActionPointEmpty::kaActionPointEmpty(const kaActionPointEmpty& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId), mSlotKind(kUnset) {}

kaActionPointEmpty::~kaActionPointEmpty() = default;

std::unique_ptr<kaActionPoint> kaActionPointEmpty::Clone(int instanceId) const {
  return std::make_unique<kaActionPointEmpty>(*this, instanceId);
}
