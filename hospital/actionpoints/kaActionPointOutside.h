// The outside points: type 6, where leaving patients walk out and patients
// wait when the chairs are full, and type 9, where patients leave the
// elevator on their new floor. The floor hands patients to them itself; they
// accept no drops. They have no picture: they draw their own layer of
// standing patients.
//
// The layer owns the patients standing in it: the floor deletes its patients
// before its points.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "scene/kaLayer.h"

class kaActionPointOutside final : public kaActionPoint {
 public:
  explicit kaActionPointOutside(int type);
  // A copy starts with an empty layer of its own.
  kaActionPointOutside(const kaActionPointOutside& prototype, int instanceId);
  ~kaActionPointOutside() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Only the layer, at the point's alpha.
  void RenderAt(float dx, float dy) override;
  // Standing (posture 1, body animation 8) unless it already is, then into
  // this point's layer.
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;

  kaLayer& GetPatientLayer() { return mLayer; }

 private:
  kaLayer mLayer;
};
