#include "actionpoints/kaActionPointOperation.h"

kaActionPointOperation::kaActionPointOperation(int type)
    : kaActionPointTreatment(type, L"kaActionPointOperation", true) {}

kaActionPointOperation::kaActionPointOperation(const kaActionPointOperation& prototype,
                                               int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOperation::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOperation>(*this, instanceId);
}
