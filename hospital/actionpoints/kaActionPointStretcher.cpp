#include "actionpoints/kaActionPointStretcher.h"

#include "vehicles/kaStretcher.h"

kaActionPointStretcher::kaActionPointStretcher(int type) : kaActionPoint(type) {}

kaActionPointStretcher::kaActionPointStretcher(const kaActionPointStretcher& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointStretcher::Clone(int instanceId) const {
  return std::make_unique<kaActionPointStretcher>(*this, instanceId);
}

kaActionPointStretcher::~kaActionPointStretcher() {
  kaStretcher* stretcher = FindStretcher();
  if (stretcher && stretcher->GetActionPoint() == this) stretcher->SetActionPoint(nullptr);
}

void kaActionPointStretcher::AttachStretcher() {
  kaStretcher* stretcher = GetStretcher();
  stretcher->SetActionPoint(this);
  if (stretcher->IsIdle()) stretcher->SnapToStart();
}
