// The dentist's chair: the patient sits on it, drawn mirrored, and the drill
// sparks once per pass of its frame; a child sits higher, on the booster
// cushion the catalogue gives the chair.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointMachine.h"
#include "actionpoints/kaLinkedPicture.h"

class kaActionPointDentist final : public kaActionPointMachine {
 public:
  static constexpr int kType = 24;
  explicit kaActionPointDentist(int type = kType);
  kaActionPointDentist(const kaActionPointDentist& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // The child seat, drawn at the chair's position minus the offset.
  void SetChildSeat(std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetChildSeat() const { return mChildSeat; }

 protected:
  void RenderPatients(float dx, float dy) override;

 private:
  kaLinkedPicture mChildSeat;
};
