/*
 * Sets up the shared machine behaviour with the look registered for kType, whatever type is passed
 * in; Clone copies a prototype under a new id.
 */
#include "actionpoints/kaActionPointBabyscan.h"

kaActionPointBabyscan::kaActionPointBabyscan(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointBabyscan::kaActionPointBabyscan(const kaActionPointBabyscan& prototype, int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointBabyscan::Clone(int instanceId) const {
  return std::make_unique<kaActionPointBabyscan>(*this, instanceId);
}
