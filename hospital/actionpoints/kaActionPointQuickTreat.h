// The quick-treatment couch.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointQuickTreat final : public kaActionPointTreatment {
 public:
  explicit kaActionPointQuickTreat(int type);
  kaActionPointQuickTreat(const kaActionPointQuickTreat& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // Never picked for a breakdown, never broken.
  bool IsFree() const override;
  bool IsBroken() const override;
  bool Break() override;
  // Until its own sounds, pictures and cleaning: its patient lies down, it shows its idle, busy and
  // highlighted animations and a treatment ends the standard way.
  void Update(float dt) override;
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  void StartTreatmentEffects() override;
  void FinishTreatment() override;
};
