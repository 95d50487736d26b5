#include "actionpoints/kaActionPointLaundry.h"

kaActionPointLaundry::kaActionPointLaundry(int type) : kaActionPoint(type) {}

kaActionPointLaundry::kaActionPointLaundry(const kaActionPointLaundry& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointLaundry::Clone(int instanceId) const {
  return std::make_unique<kaActionPointLaundry>(*this, instanceId);
}
