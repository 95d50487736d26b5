#include "actionpoints/kaActionPointAmbulance.h"

kaActionPointAmbulance::kaActionPointAmbulance(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointAmbulance::kaActionPointAmbulance(const kaActionPointAmbulance& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointAmbulance::Clone(int instanceId) const {
  return std::make_unique<kaActionPointAmbulance>(*this, instanceId);
}
