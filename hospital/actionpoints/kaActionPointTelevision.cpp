/*
 * Reads the television's price and energy when the type is built, asks for its animation on each
 * step and sorts it by a Y slightly smaller than its own.
 */
#include "actionpoints/kaActionPointTelevision.h"

#include "data/kaGlobals.h"

kaActionPointTelevision::kaActionPointTelevision(int type) : kaActionPoint(type) {
  mPrice = GetGlobalFloat(L"kaActionPointTelevision", L"Price");
  mEnergy = GetGlobalFloat(L"kaActionPointTelevision", L"Energy");
  ReadPurchase(L"kaActionPointTelevision");
}

kaActionPointTelevision::kaActionPointTelevision(const kaActionPointTelevision& prototype,
                                                 int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointTelevision::Clone(int instanceId) const {
  return std::make_unique<kaActionPointTelevision>(*this, instanceId);
}

void kaActionPointTelevision::Update(float dt) {
  kaActionPoint::Update(dt);
  PlayAnimation(188);
}

float kaActionPointTelevision::GetSortKeyY() const {
  if (!mTexture) return GetY();
  // With Y 300 and a frame height of 120 the key is 300 - 60 x 0.167, about 290.
  return GetY() + GetFrameHeight() * 0.5f * -0.167f;
}
