#include "actionpoints/kaActionPointUltraScan.h"

kaActionPointUltraScan::kaActionPointUltraScan(int type)
    : kaActionPointTreatment(type, L"kaActionPointUltraScan", true) {}

kaActionPointUltraScan::kaActionPointUltraScan(const kaActionPointUltraScan& prototype,
                                               int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointUltraScan::Clone(int instanceId) const {
  return std::make_unique<kaActionPointUltraScan>(*this, instanceId);
}
