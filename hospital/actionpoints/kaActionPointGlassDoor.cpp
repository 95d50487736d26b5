#include "actionpoints/kaActionPointGlassDoor.h"

kaActionPointGlassDoor::kaActionPointGlassDoor(int type) : kaActionPoint(type) {}

kaActionPointGlassDoor::kaActionPointGlassDoor(const kaActionPointGlassDoor& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointGlassDoor::Clone(int instanceId) const {
  return std::make_unique<kaActionPointGlassDoor>(*this, instanceId);
}
