// The spot where the stretcher brings the patients the ambulance delivers.
// It has no picture of its own: everything it is asked is forwarded to the
// stretcher, whose parked patient the player drags into the hospital.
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

  // The stretcher's step only.
  void Update(float dt) override;
  // The patient parked on the stretcher.
  bool HitTest(float x, float y) override;
  // The parked patient, taken off the stretcher; no slot is reserved.
  kaPatient* PickPatient(float x, float y, bool take) override;
  // A cancelled drag: back onto the stretcher, which stays parked.
  void ReturnPatient(kaPatient* patient) override;
  // Taken elsewhere: the empty stretcher rolls back.
  void ConfirmPick(kaPatient* patient) override;
  // The patient is gone: the stretcher lets go and rolls back.
  void RemovePatient(kaPatient* patient) override;
  bool CanAcceptPatient(kaPatient* patient) override;
  // The stretcher idle and empty.
  void Reset() override;
};
