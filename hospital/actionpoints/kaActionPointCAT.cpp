/*
 * Gives the shared machine behaviour the look registered for kType, ignoring the type passed in;
 * Clone copies a prototype under a new id.
 */
#include "actionpoints/kaActionPointCAT.h"

kaActionPointCAT::kaActionPointCAT(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointCAT::kaActionPointCAT(const kaActionPointCAT& prototype, int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointCAT::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCAT>(*this, instanceId);
}
