// The pharmacy counter of the ground floor.
// Stand-in of the class: the configuration it reads and its copy; the
// behaviour comes with the point's own issue.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaLinkedPicture.h"

class kaActionPointPharmacy : public kaActionPoint {
 public:
  explicit kaActionPointPharmacy(int type);
  kaActionPointPharmacy(const kaActionPointPharmacy& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // Counter parts by object-file index: 0 back part, 1 pharmacist, 2 back
  // part that takes the hospital's own picture, 3 front part.
  static constexpr int kPartCount = 4;
  // False for an index outside 0..3.
  bool SetPart(int index, std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetPart(int index) const { return mParts[index]; }

 private:
  kaLinkedPicture mParts[kPartCount];
};
