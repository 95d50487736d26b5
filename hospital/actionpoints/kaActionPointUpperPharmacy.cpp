/*
 * Draws and steps a pharmacy counter that has only its front part and a pharmacist, and inherits
 * the rest from kaActionPointPharmacy.
 */
#include "actionpoints/kaActionPointUpperPharmacy.h"

kaActionPointUpperPharmacy::kaActionPointUpperPharmacy(int type) : kaActionPointPharmacy(type) {}

kaActionPointUpperPharmacy::kaActionPointUpperPharmacy(const kaActionPointUpperPharmacy& prototype,
                                                       int instanceId)
    : kaActionPointPharmacy(prototype, instanceId) {}

kaActionPointUpperPharmacy::~kaActionPointUpperPharmacy() = default;

std::unique_ptr<kaActionPoint> kaActionPointUpperPharmacy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointUpperPharmacy>(*this, instanceId);
}

void kaActionPointUpperPharmacy::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  // Names kaActionPoint directly, so the kaActionPointPharmacy level is bypassed; the pharmacist
  // is drawn last, over the front part.
  kaActionPoint::RenderAt(dx, dy);
  RenderPart(kFrontPart, dx, dy);
  RenderPart(kPharmacist, dx, dy);
}

void kaActionPointUpperPharmacy::Update(float dt) {
  // Bypasses the kaActionPointPharmacy level, as RenderAt does.
  kaActionPoint::Update(dt);
  UpdatePharmacist(dt);
}
