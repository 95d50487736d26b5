// The hospital bed. A patient lies in it for an ordinary timed treatment,
// or, when its course carries a bed list, for a series of bed treatments:
// the first prescription puts the bed into bed mode, and every entry of the
// list then needs a bed prescription of its kind from the pharmacy, shown by
// one of four information pictures beside the bed. After every patient the
// bed is dirty until the nurse takes the sheets; it never breaks down.
//
// Its sheet: frame 1 made, 2 dirty and empty, 3 the blanket and rails drawn
// over a lying patient, 4 highlighted.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"
#include "actionpoints/kaLinkedPicture.h"

class kaPyroParticles;

class kaActionPointBed final : public kaActionPointTreatment {
 public:
  explicit kaActionPointBed(int type = 1);
  // A new cleaning effect, copies of the sheets and the information
  // pictures, bed mode off.
  kaActionPointBed(const kaActionPointBed& prototype, int instanceId);
  ~kaActionPointBed() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  void RenderAt(float dx, float dy) override;
  void SetAlpha(float alpha) override;
  void Update(float dt) override;
  // Never picked for a breakdown, never broken.
  bool IsFree() const override;
  bool IsBroken() const override;
  bool Break() override;
  bool NeedsCleaning() const override;
  // The patient lies down; the bed is dirty from now on.
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  // Also ends bed mode.
  void OnPatientRemoved() override;
  void OnPatientGone(int patientNumber) override;
  void OnNurseArrived(kaNurse* nurse) override;
  void Reset() override;
  void StopSounds() override;
  void CreateParticles() override;
  void ForceDone() override;
  void StartCleaning() override;
  void StartTreatmentEffects() override;
  // The course moves on; in bed mode the next bed prescription is asked for
  // while the list lasts. The next machine's prescription is not queued.
  void FinishTreatment() override;
  void StopTreatmentEffects() override;

  // Queues the bed prescription of the first bed-list entry and fades in its
  // information picture.
  void RequestBedPrescription();
  // A bed prescription has arrived: a timed treatment of it.
  void StartBedTreatment();
  // Takes the nurse's prescription for this bed and its patient.
  bool TakePrescription(kaNurse* nurse);

  // Information pictures: 0 the bed's own, 1 to 4 the bed-prescription kinds.
  static constexpr int kInfoPictureCount = 5;
  // The information picture of a bed-prescription kind (1 to 4), -1 for any
  // other kind (none is shown).
  static int InfoIndexForKind(int kind);
  // False for an index outside 0..4. The picture (may be null) shows frame 4.
  bool SetInfoPicture(int index, std::unique_ptr<kaObjectAnimation> picture, float x, float y);
  const kaLinkedPicture& GetInfoPicture(int index) const { return mInfoPictures[index]; }

  bool IsBedMode() const { return mBedMode; }
  int GetInfoIndex() const { return mInfoIndex; }
  bool IsInfoBusy() const { return mInfoBusy; }
  bool AreSheetsFading() const { return mSheetsFading; }
  kaObjectAnimation* GetSheets() const { return mSheets.get(); }
  kaPyroParticles* GetCleanEffect() const { return mCleanEffect.get(); }
  // How often the cleaning effect has fired since the bed was made.
  int GetCleanFireCount() const { return mCleanFires; }
  unsigned int GetTreatmentSound() const { return mTreatmentSound; }

 private:
  // The first entry of the patient's bed list; -1 without one.
  int FirstBedEntry() const;
  // The information picture of that index, or null.
  kaObjectAnimation* Picture(int index) const;

  std::unique_ptr<kaPyroParticles> mCleanEffect;
  kaLinkedPicture mInfoPictures[kInfoPictureCount];
  bool mSheetsFading = false;
  bool mSheetsEffectFired = false;
  std::unique_ptr<kaObjectAnimation> mSheets;
  bool mInfoBusy = false;
  unsigned int mSheetsSound = 0;
  unsigned int mTreatmentSound = 0;
  bool mBedMode = false;
  int mInfoIndex = -1;
  int mCleanFires = 0;
};
