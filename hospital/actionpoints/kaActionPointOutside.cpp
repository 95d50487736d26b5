#include "actionpoints/kaActionPointOutside.h"

kaActionPointOutside::kaActionPointOutside(int type) : kaActionPoint(type) {
  mOwnsPatients = false;
}

kaActionPointOutside::kaActionPointOutside(const kaActionPointOutside& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOutside::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOutside>(*this, instanceId);
}
