/*
 * Adds only a fixed look to the shared machine behaviour: the type argument is ignored and the
 * look for kType is dereferenced, so it must exist.
 */
#include "actionpoints/kaActionPointPsychiatry.h"

kaActionPointPsychiatry::kaActionPointPsychiatry(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointPsychiatry::kaActionPointPsychiatry(const kaActionPointPsychiatry& prototype,
                                                 int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPsychiatry::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPsychiatry>(*this, instanceId);
}
