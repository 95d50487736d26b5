#include "actionpoints/kaActionPointOphthalmology.h"

kaActionPointOphthalmology::kaActionPointOphthalmology(int type)
    : kaActionPointTreatment(type, L"kaActionPointOphthalmology", true) {}

kaActionPointOphthalmology::kaActionPointOphthalmology(const kaActionPointOphthalmology& prototype,
                                                       int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOphthalmology::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOphthalmology>(*this, instanceId);
}
