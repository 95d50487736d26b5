/*
 * Settings are read only when a plant is built from its type; a clone reads nothing itself and
 * relies on the base copy constructor.
 */
#include "actionpoints/kaActionPointPlant.h"

#include "data/kaGlobals.h"

kaActionPointPlant::kaActionPointPlant(int type) : kaActionPoint(type) {
  mPrice = GetGlobalFloat(L"kaActionPointPlant", L"Price");
  ReadPurchase(L"kaActionPointPlant");
}

kaActionPointPlant::kaActionPointPlant(const kaActionPointPlant& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPlant::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPlant>(*this, instanceId);
}
