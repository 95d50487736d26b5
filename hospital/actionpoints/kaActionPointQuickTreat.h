// The quick-treatment couch: a short timed treatment lying on its paper
// sheet under the warming lamp, then the nurse tears off the used paper and a
// puff of cleanliness shows a moment later. It never breaks down.
//
// Its animations: 5 idle, 6 treating, 7 the used paper on the empty couch,
// 8 highlighted.
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaPyroParticles;

class kaActionPointQuickTreat final : public kaActionPointTreatment {
 public:
  explicit kaActionPointQuickTreat(int type = 4);
  kaActionPointQuickTreat(const kaActionPointQuickTreat& prototype, int instanceId);
  ~kaActionPointQuickTreat() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;

  // The base drawing, then the cleaning effect.
  void RenderAt(float dx, float dy) override;
  void Update(float dt) override;
  // Never picked for a breakdown, never broken.
  bool IsFree() const override;
  bool IsBroken() const override;
  bool Break() override;
  bool NeedsCleaning() const override;
  // The patient lies down; the couch is dirty from now on.
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  void Reset() override;
  void StopSounds() override;
  void CreateParticles() override;
  // The effect shows after the tuned delay.
  void StartCleaning() override;
  // Its sound once. The first tutorial patient on the couch also closes the
  // tutor's window and arrows, which pointed at the couch.
  void StartTreatmentEffects() override;
  // The standard end; the sound plays out.
  void FinishTreatment() override;

  // The tuned delay from the sheets taken to the cleaning effect.
  static float GetTimeBeforeCleanParticles();
  float GetCleanDelay() const { return mCleanDelay; }
  kaPyroParticles* GetCleanEffect() const { return mCleanEffect.get(); }
  // How often the cleaning effect has fired since the couch was made.
  int GetCleanFireCount() const { return mCleanFires; }
  unsigned int GetTreatmentSound() const { return mTreatmentSound; }

 private:
  unsigned int mTreatmentSound = 0;
  std::unique_ptr<kaPyroParticles> mCleanEffect;
  float mCleanDelay = 0.0f;
  int mCleanFires = 0;
};
