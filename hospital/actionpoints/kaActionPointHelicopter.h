// The helicopter pad: a patient dropped here leaves by helicopter (not
// counted with the ambulance's). It has no picture of its own: what is seen
// and hit is the landed helicopter. A child leaves its mother behind, and
// the helicopter waits until she has walked to the pad.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointMumHandler.h"

class kaActionPointHelicopter final : public kaActionPoint, public kaActionPointMumHandler {
 public:
  explicit kaActionPointHelicopter(int type);
  kaActionPointHelicopter(const kaActionPointHelicopter& prototype, int instanceId);
  ~kaActionPointHelicopter() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Only the landed helicopter, while it waits for no mother.
  bool HitTest(float x, float y) override;
  bool CanAcceptPatient(kaPatient* patient) override;
  // The patient is taken away; the helicopter lifts off, or waits for the
  // mother of a child.
  void OnPatientPlaced(kaPatient* patient) override;
  // The helicopter away at its start, the pad waiting for nobody.
  void Reset() override;
  void StopSounds() override;
  // The mother of a child it took away has come: the helicopter lifts off.
  void OnMumArrived() override;

  bool IsWaitingForMum() const { return mWaitingForMum != 0; }

 private:
  int mWaitingForMum = 0;
};
