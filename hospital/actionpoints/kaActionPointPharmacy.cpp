#include "actionpoints/kaActionPointPharmacy.h"

#include <utility>

#include "data/kaGlobals.h"

kaActionPointPharmacy::kaActionPointPharmacy(int type) : kaActionPoint(type) {
  ReadRunningCosts(L"kaActionPointPharmacy");
}

kaActionPointPharmacy::kaActionPointPharmacy(const kaActionPointPharmacy& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {
  for (int i = 0; i < kPartCount; ++i) mParts[i] = prototype.mParts[i];
}

std::unique_ptr<kaActionPoint> kaActionPointPharmacy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPharmacy>(*this, instanceId);
}

bool kaActionPointPharmacy::SetPart(int index, std::unique_ptr<kaObjectAnimation> picture, float x,
                                    float y) {
  if (index < 0 || index >= kPartCount) return false;
  mParts[index].Set(std::move(picture), x, y);
  return true;
}
