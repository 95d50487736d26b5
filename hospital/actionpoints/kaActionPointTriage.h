// The triage desk, which finds out what a patient needs.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaLinkedPicture.h"

class kaActionPointTriage final : public kaActionPoint {
 public:
  explicit kaActionPointTriage(int type);
  kaActionPointTriage(const kaActionPointTriage& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  static constexpr int kDeskCount = 7;
  // Desk picture index (one per hospital) and its offset; false for an index
  // outside 0..6.
  bool SetDesk(int index, std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetDesk(int index) const { return mDesks[index]; }
  float GetInUseTime() const { return mInUseTime; }

 private:
  float mInUseTime = 0.0f;
  kaLinkedPicture mDesks[kDeskCount];
};
