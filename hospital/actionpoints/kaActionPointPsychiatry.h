// The psychiatry couch.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaActionPointPsychiatry final : public kaActionPointTreatment {
 public:
  explicit kaActionPointPsychiatry(int type);
  kaActionPointPsychiatry(const kaActionPointPsychiatry& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // Until the machine's own sounds, overlay and effect: the breakdown effect
  // over the base drawing, its idle, busy, broken and highlighted
  // animations, its patient's posture, a toolbox asked for when it breaks
  // and the standard end of a treatment.
  void RenderAt(float dx, float dy) override;
  void Update(float dt) override;
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  void OnBroken() override;
  void StartTreatmentEffects() override;
  void FinishTreatment() override;
};
