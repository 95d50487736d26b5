#include "actionpoints/kaActionPointAmbulance.h"

#include "vehicles/kaAmbulance.h"

kaActionPointAmbulance::kaActionPointAmbulance(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointAmbulance::kaActionPointAmbulance(const kaActionPointAmbulance& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointAmbulance::Clone(int instanceId) const {
  return std::make_unique<kaActionPointAmbulance>(*this, instanceId);
}

void kaActionPointAmbulance::OnMumArrived() {
  if (kaAmbulance* ambulance = FindAmbulance()) ambulance->Depart();
}
