#include "actionpoints/kaActionPointPsychiatry.h"

kaActionPointPsychiatry::kaActionPointPsychiatry(int type)
    : kaActionPointTreatment(type, L"kaActionPointPsychiatry", true) {}

kaActionPointPsychiatry::kaActionPointPsychiatry(const kaActionPointPsychiatry& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPsychiatry::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPsychiatry>(*this, instanceId);
}
