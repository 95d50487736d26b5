#include "actionpoints/kaActionPointDentist.h"

#include <utility>

kaActionPointDentist::kaActionPointDentist(int type)
    : kaActionPointTreatment(type, L"kaActionPointDentist", true) {}

kaActionPointDentist::kaActionPointDentist(const kaActionPointDentist& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {
  mChildSeat = prototype.mChildSeat;
}

std::unique_ptr<kaActionPoint> kaActionPointDentist::Clone(int instanceId) const {
  return std::make_unique<kaActionPointDentist>(*this, instanceId);
}

void kaActionPointDentist::SetChildSeat(std::unique_ptr<kaObjectAnimation> picture, float x,
                                        float y) {
  mChildSeat.Set(std::move(picture), x, y);
}
