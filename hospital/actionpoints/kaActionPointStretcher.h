// The spot where the stretcher brings the patients the ambulance delivers.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class kaActionPointStretcher final : public kaActionPoint {
 public:
  explicit kaActionPointStretcher(int type);
  kaActionPointStretcher(const kaActionPointStretcher& prototype, int instanceId);
  // The stretcher forgets a spot that goes.
  ~kaActionPointStretcher() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // The stretcher serves this spot from now on; an idle one is put at its
  // start at once. The floor calls it when it classifies its points.
  void AttachStretcher();
};
