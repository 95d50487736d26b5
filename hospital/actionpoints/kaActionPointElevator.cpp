#include "actionpoints/kaActionPointElevator.h"

kaActionPointElevator::kaActionPointElevator(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointElevator::kaActionPointElevator(const kaActionPointElevator& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointElevator::Clone(int instanceId) const {
  return std::make_unique<kaActionPointElevator>(*this, instanceId);
}
