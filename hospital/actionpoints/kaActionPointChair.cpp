#include "actionpoints/kaActionPointChair.h"

#include "data/kaGlobals.h"

kaActionPointChair::kaActionPointChair(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
  mBill = GetGlobalFloat(L"kaActionPointChair", L"Bill");
  ReadRunningCosts(L"kaActionPointChair");
}

kaActionPointChair::kaActionPointChair(const kaActionPointChair& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointChair::Clone(int instanceId) const {
  return std::make_unique<kaActionPointChair>(*this, instanceId);
}
