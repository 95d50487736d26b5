/*
 * Builds the machine from the look found for kType, whatever type is passed in, copies it through
 * the prototype constructor and shifts its sort key.
 */
#include "actionpoints/kaActionPointUltraScan.h"

kaActionPointUltraScan::kaActionPointUltraScan(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointUltraScan::kaActionPointUltraScan(const kaActionPointUltraScan& prototype,
                                               int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointUltraScan::Clone(int instanceId) const {
  return std::make_unique<kaActionPointUltraScan>(*this, instanceId);
}

float kaActionPointUltraScan::GetSortKeyY() const {
  // Without a texture the position alone is the key.
  if (!mTexture) return GetY();
  return GetY() + 0.5f * 0.6f * GetFrameHeight();
}
