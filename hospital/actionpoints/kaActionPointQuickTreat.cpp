#include "actionpoints/kaActionPointQuickTreat.h"

kaActionPointQuickTreat::kaActionPointQuickTreat(int type)
    : kaActionPointTreatment(type, L"kaActionPointQuickTreat", false) {}

kaActionPointQuickTreat::kaActionPointQuickTreat(const kaActionPointQuickTreat& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointQuickTreat::Clone(int instanceId) const {
  return std::make_unique<kaActionPointQuickTreat>(*this, instanceId);
}
