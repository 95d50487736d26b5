/*
 * Adds no state or behaviour to the base point; Clone is overridden so that a copy keeps this
 * class.
 */
#include "actionpoints/kaActionPointGarbage.h"

kaActionPointGarbage::kaActionPointGarbage(int type) : kaActionPoint(type) {}

kaActionPointGarbage::kaActionPointGarbage(const kaActionPointGarbage& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointGarbage::Clone(int instanceId) const {
  return std::make_unique<kaActionPointGarbage>(*this, instanceId);
}
