// The dentist's chair.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"
#include "actionpoints/kaLinkedPicture.h"

class kaActionPointDentist final : public kaActionPointTreatment {
 public:
  explicit kaActionPointDentist(int type);
  kaActionPointDentist(const kaActionPointDentist& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // The second image, drawn with the chair.
  void SetChildSeat(std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetChildSeat() const { return mChildSeat; }

 private:
  kaLinkedPicture mChildSeat;
};
