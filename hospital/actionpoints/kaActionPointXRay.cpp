/*
 * Builds the machine from the look found for kType, ignoring the type passed in, and copies it
 * through the prototype constructor.
 */
#include "actionpoints/kaActionPointXRay.h"

kaActionPointXRay::kaActionPointXRay(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointXRay::kaActionPointXRay(const kaActionPointXRay& prototype, int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointXRay::Clone(int instanceId) const {
  return std::make_unique<kaActionPointXRay>(*this, instanceId);
}
