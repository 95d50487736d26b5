// The pharmacy counter of an upper floor (type 32): a pharmacist and a shelf
// but no production. The session moves the shelved items of the other
// floors' counters onto the counter of the floor in view, so the player finds
// them where she looks.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointPharmacy.h"

class kaActionPointUpperPharmacy final : public kaActionPointPharmacy {
 public:
  explicit kaActionPointUpperPharmacy(int type);
  kaActionPointUpperPharmacy(const kaActionPointUpperPharmacy& prototype, int instanceId);
  ~kaActionPointUpperPharmacy() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  // The counter, part 3, the pharmacist (the back parts are not drawn).
  void RenderAt(float dx, float dy) override;
  // The base step and the pharmacist; no toolbox, call or production.
  void Update(float dt) override;
};
