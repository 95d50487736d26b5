#include "actionpoints/kaActionPointUpperPharmacy.h"

kaActionPointUpperPharmacy::kaActionPointUpperPharmacy(int type) : kaActionPointPharmacy(type) {}

kaActionPointUpperPharmacy::kaActionPointUpperPharmacy(const kaActionPointUpperPharmacy& prototype,
                                                       int instanceId)
    : kaActionPointPharmacy(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointUpperPharmacy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointUpperPharmacy>(*this, instanceId);
}
