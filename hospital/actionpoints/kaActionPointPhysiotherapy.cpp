#include "actionpoints/kaActionPointPhysiotherapy.h"

kaActionPointPhysiotherapy::kaActionPointPhysiotherapy(int type)
    : kaActionPointTreatment(type, L"kaActionPointPhysiotherapy", true) {}

kaActionPointPhysiotherapy::kaActionPointPhysiotherapy(const kaActionPointPhysiotherapy& prototype,
                                                       int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPhysiotherapy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPhysiotherapy>(*this, instanceId);
}
