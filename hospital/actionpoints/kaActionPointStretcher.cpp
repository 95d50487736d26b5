#include "actionpoints/kaActionPointStretcher.h"

kaActionPointStretcher::kaActionPointStretcher(int type) : kaActionPoint(type) {}

kaActionPointStretcher::kaActionPointStretcher(const kaActionPointStretcher& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointStretcher::Clone(int instanceId) const {
  return std::make_unique<kaActionPointStretcher>(*this, instanceId);
}
