#include "actionpoints/kaActionPointCAT.h"

kaActionPointCAT::kaActionPointCAT(int type)
    : kaActionPointTreatment(type, L"kaActionPointCAT", true) {}

kaActionPointCAT::kaActionPointCAT(const kaActionPointCAT& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointCAT::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCAT>(*this, instanceId);
}
