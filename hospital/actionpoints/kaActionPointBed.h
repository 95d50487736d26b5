// A bed, where a patient is treated lying down.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"
#include "actionpoints/kaLinkedPicture.h"

class kaActionPointBed final : public kaActionPointTreatment {
 public:
  explicit kaActionPointBed(int type);
  kaActionPointBed(const kaActionPointBed& prototype, int instanceId);

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // Never picked for a breakdown, never broken.
  bool IsFree() const override;
  bool IsBroken() const override;
  bool Break() override;
  // Until its own sounds, pictures and cleaning: its patient lies down and
  // a treatment ends the standard way.
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  void StartTreatmentEffects() override;
  void FinishTreatment() override;

  // Information pictures: 0 the bed's own, 1 to 4 the bed-prescription kinds.
  static constexpr int kInfoPictureCount = 5;
  // False for an index outside 0..4.
  bool SetInfoPicture(int index, std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetInfoPicture(int index) const { return mInfoPictures[index]; }

 private:
  kaLinkedPicture mInfoPictures[kInfoPictureCount];
};
