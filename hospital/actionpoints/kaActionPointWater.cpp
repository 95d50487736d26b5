/*
 * Reads the cooler's price, energy and purchase data from one globals section when the prototype
 * is made; clones go through the copying constructor, which reads no globals.
 */
#include "actionpoints/kaActionPointWater.h"

#include "data/kaGlobals.h"

kaActionPointWater::kaActionPointWater(int type) : kaActionPoint(type) {
  mPrice = GetGlobalFloat(L"kaActionPointWater", L"Price");
  mEnergy = GetGlobalFloat(L"kaActionPointWater", L"Energy");
  ReadPurchase(L"kaActionPointWater");
}

kaActionPointWater::kaActionPointWater(const kaActionPointWater& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointWater::Clone(int instanceId) const {
  return std::make_unique<kaActionPointWater>(*this, instanceId);
}

void kaActionPointWater::Update(float dt) {
  kaActionPoint::Update(dt);
  PlayAnimation(18);
}

float kaActionPointWater::GetSortKeyY() const {
  if (!mTexture) return GetY();
  // The factors make 0.36 of the height: a frame 100 high sorts 36 below GetY().
  return GetY() + GetFrameHeight() * 0.5f * 0.72f;
}
