#include "actionpoints/kaActionPointHelicopter.h"

kaActionPointHelicopter::kaActionPointHelicopter(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointHelicopter::kaActionPointHelicopter(const kaActionPointHelicopter& prototype,
                                                 int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointHelicopter::Clone(int instanceId) const {
  return std::make_unique<kaActionPointHelicopter>(*this, instanceId);
}

void kaActionPointHelicopter::OnMumArrived() {}
