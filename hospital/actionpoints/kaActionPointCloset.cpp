/*
 * Adds only construction and cloning to kaActionPoint, passing the given type through so that one
 * class can serve several types.
 */
#include "actionpoints/kaActionPointCloset.h"

kaActionPointCloset::kaActionPointCloset(int type) : kaActionPoint(type) {}

kaActionPointCloset::kaActionPointCloset(const kaActionPointCloset& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointCloset::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCloset>(*this, instanceId);
}
