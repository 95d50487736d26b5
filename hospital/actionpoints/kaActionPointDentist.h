// The dentist's chair.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"
#include "actionpoints/kaLinkedPicture.h"

class kaActionPointDentist final : public kaActionPointTreatment {
 public:
  explicit kaActionPointDentist(int type);
  kaActionPointDentist(const kaActionPointDentist& prototype, int instanceId);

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

  // The second image, drawn with the chair.
  void SetChildSeat(std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetChildSeat() const { return mChildSeat; }

 private:
  kaLinkedPicture mChildSeat;
};
