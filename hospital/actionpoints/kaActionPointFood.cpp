/*
 * Reads price, energy and purchase data from the tuning section in the type constructor; the
 * copying constructor, which Clone uses, reads nothing itself and leaves everything to the base
 * copy.
 */
#include "actionpoints/kaActionPointFood.h"

#include "data/kaGlobals.h"

kaActionPointFood::kaActionPointFood(int type) : kaActionPoint(type) {
  mPrice = GetGlobalFloat(L"kaActionPointFood", L"Price");
  mEnergy = GetGlobalFloat(L"kaActionPointFood", L"Energy");
  ReadPurchase(L"kaActionPointFood");
}

kaActionPointFood::kaActionPointFood(const kaActionPointFood& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointFood::Clone(int instanceId) const {
  return std::make_unique<kaActionPointFood>(*this, instanceId);
}
