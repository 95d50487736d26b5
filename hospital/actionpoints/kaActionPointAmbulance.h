// The ambulance bay: a patient dropped here leaves by ambulance. It has no
// picture of its own: what is seen and hit is the parked ambulance. A child
// leaves its mother behind, and the ambulance waits until she has walked to
// the bay.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointMumHandler.h"

class kaActionPointAmbulance final : public kaActionPoint, public kaActionPointMumHandler {
 public:
  explicit kaActionPointAmbulance(int type);
  kaActionPointAmbulance(const kaActionPointAmbulance& prototype, int instanceId);
  ~kaActionPointAmbulance() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // Only the parked ambulance, while it waits for no mother.
  bool HitTest(float x, float y) override;
  // The base step, then the ambulance shows the highlight.
  void Update(float dt) override;
  bool CanAcceptPatient(kaPatient* patient) override;
  // The patient is taken away (counted for the end of the day); the
  // ambulance leaves, or waits for the mother of a child.
  void OnPatientPlaced(kaPatient* patient) override;
  void Reset() override;
  void StopSounds() override;
  // The mother of a child it took away has come: the ambulance leaves.
  void OnMumArrived() override;

  bool IsWaitingForMum() const { return mWaitingForMum != 0; }

 private:
  int mWaitingForMum = 0;
};

// A child (kind 6) handed to the vehicle of point: its mother is sent to
// the point's exit. False, sending nobody, for anyone else and for a child
// whose mother is gone or cannot be sent: the vehicle need not wait.
bool SendMotherToExit(kaActionPoint* point, kaPatient* patient);
