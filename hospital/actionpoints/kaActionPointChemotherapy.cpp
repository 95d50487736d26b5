#include "actionpoints/kaActionPointChemotherapy.h"

kaActionPointChemotherapy::kaActionPointChemotherapy(int type)
    : kaActionPointTreatment(type, L"kaActionPointChemotherapy", true) {}

kaActionPointChemotherapy::kaActionPointChemotherapy(const kaActionPointChemotherapy& prototype,
                                                     int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointChemotherapy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointChemotherapy>(*this, instanceId);
}
