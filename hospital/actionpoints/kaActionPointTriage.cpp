#include "actionpoints/kaActionPointTriage.h"

#include <utility>

#include "data/kaGlobals.h"

kaActionPointTriage::kaActionPointTriage(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
  mInUseTime = GetGlobalFloat(L"kaActionPointTriage", L"InUseTime");
  mDamage = GetGlobalFloat(L"kaActionPointTriage", L"Damage");
  mBill = GetGlobalFloat(L"kaActionPointTriage", L"Bill");
  ReadRunningCosts(L"kaActionPointTriage");
}

kaActionPointTriage::kaActionPointTriage(const kaActionPointTriage& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId), mInUseTime(prototype.mInUseTime) {
  for (int i = 0; i < kDeskCount; ++i) mDesks[i] = prototype.mDesks[i];
}

std::unique_ptr<kaActionPoint> kaActionPointTriage::Clone(int instanceId) const {
  return std::make_unique<kaActionPointTriage>(*this, instanceId);
}

bool kaActionPointTriage::SetDesk(int index, std::unique_ptr<kaObjectAnimation> picture, float x,
                                  float y) {
  if (index < 0 || index >= kDeskCount) return false;
  mDesks[index].Set(std::move(picture), x, y);
  return true;
}
