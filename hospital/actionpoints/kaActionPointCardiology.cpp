#include "actionpoints/kaActionPointCardiology.h"

kaActionPointCardiology::kaActionPointCardiology(int type)
    : kaActionPointTreatment(type, L"kaActionPointCardiology", true) {}

kaActionPointCardiology::kaActionPointCardiology(const kaActionPointCardiology& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointCardiology::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCardiology>(*this, instanceId);
}
