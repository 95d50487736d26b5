/*
 * Draws the patients of a machine mirrored, with a cushion and a lift for children. The look is
 * taken for kType whatever type is passed in, and clones copy the prototype's child seat along
 * with the machine.
 */
#include "actionpoints/kaActionPointDentist.h"

#include <utility>

#include "kaEngine.h"
#include "patients/kaPatient.h"

kaActionPointDentist::kaActionPointDentist(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointDentist::kaActionPointDentist(const kaActionPointDentist& prototype, int instanceId)
    : kaActionPointMachine(prototype, instanceId), mChildSeat(prototype.mChildSeat) {}

std::unique_ptr<kaActionPoint> kaActionPointDentist::Clone(int instanceId) const {
  return std::make_unique<kaActionPointDentist>(*this, instanceId);
}

void kaActionPointDentist::SetChildSeat(std::unique_ptr<kaObjectAnimation> picture, float x,
                                        float y) {
  mChildSeat.Set(std::move(picture), x, y);
}

void kaActionPointDentist::RenderPatients(float dx, float dy) {
  for (kaPatient* patient : mPatients) {
    if (!patient) continue;
    patient->SetMirrored(true, false);
    if (patient->GetPatientKind() != kaPatient::kKindChild) {
      patient->RenderAt(dx, dy);
      continue;
    }
    // Drawn before the child so that the child appears on top; without a picture the child is
    // still lifted.
    if (kaObjectAnimation* seat = mChildSeat.GetPicture()) {
      seat->SetPosition(GetX() - mChildSeat.GetOffsetX(), GetY() - mChildSeat.GetOffsetY());
      seat->SetVisible(true);
      seat->RenderAt(dx, dy);
    }
    // The lift follows the screen scale: at 1.5 the child is drawn 15 units higher.
    patient->RenderAt(dx, dy - 10.0f * GetScreenScale());
  }
}
