#include "actionpoints/kaActionPointXRay.h"

kaActionPointXRay::kaActionPointXRay(int type)
    : kaActionPointTreatment(type, L"kaActionPointXRay", true) {}

kaActionPointXRay::kaActionPointXRay(const kaActionPointXRay& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointXRay::Clone(int instanceId) const {
  return std::make_unique<kaActionPointXRay>(*this, instanceId);
}
