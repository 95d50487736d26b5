/*
 * Builds the station from the look that kaMachineLook gives for kType, whatever type is passed in;
 * that look must exist, because the pointer is dereferenced unchecked.
 */
#include "actionpoints/kaActionPointChemotherapy.h"

kaActionPointChemotherapy::kaActionPointChemotherapy(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointChemotherapy::kaActionPointChemotherapy(const kaActionPointChemotherapy& prototype,
                                                     int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointChemotherapy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointChemotherapy>(*this, instanceId);
}
