#include "actionpoints/kaActionPointBabyscan.h"

kaActionPointBabyscan::kaActionPointBabyscan(int type)
    : kaActionPointTreatment(type, L"kaActionPointBabyscan", true) {}

kaActionPointBabyscan::kaActionPointBabyscan(const kaActionPointBabyscan& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointBabyscan::Clone(int instanceId) const {
  return std::make_unique<kaActionPointBabyscan>(*this, instanceId);
}
