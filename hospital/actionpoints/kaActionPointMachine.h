// The eleven treatment machines other than the bed and the couch share one
// way of looking and sounding at work, told by a row of a table (kaMachineLook):
// the posture their patient is held in, whether it is drawn mirrored or hidden
// behind the busy animation, the idle, busy, broken and highlighted
// animations, an overlay animation drawn over the patient while the machine
// works, a particle effect fired at a trigger frame, and the treatment
// sounds. Each machine is a small class of its own over this one, adding only
// what its row cannot say (the treadmill's two halves, the heart monitor's two
// phases, the dentist's child seat, the ultrasound's draw order).
#pragma once

#include <memory>

#include "actionpoints/kaActionPointTreatment.h"

class kaPyroParticles;

// One machine's row.
struct kaMachineLook {
  // When the particle effect fires.
  enum Trigger {
    kNoTrigger,
    // Once per pass of the machine's sheet frame while it works.
    kEachPassOfMachineFrame,
    // Once per treatment, when the overlay shows the frame.
    kOncePerTreatmentOnOverlayFrame
  };

  int type = 0;
  const wchar_t* section = L"";
  int posture = 0;
  int bodyIndex = 0;
  bool mirrored = false;
  int idle = -1;
  // -1: the machine keeps the animation it shows.
  int busy = -1;
  int broken = -1;
  int highlighted = -1;
  // -1: none. Drawn over the patients while the treatment runs.
  int overlay = -1;
  // Patients are not drawn while this animation shows (-1: always drawn).
  int hidesPatientsDuring = -1;
  // The patients are drawn before the machine's sprite, behind it.
  bool patientsBehind = false;
  const wchar_t* sound = nullptr;
  bool soundLoops = true;
  const wchar_t* secondSound = nullptr;
  const wchar_t* effectFile = nullptr;
  const wchar_t* emitters[2] = {nullptr, nullptr};
  Trigger trigger = kNoTrigger;
  // The frame-link record that places the effect, and the frame it fires at.
  int triggerAnimation = -1;
  int triggerFrame = -1;

  // The row of that machine type; null for a type that is not one of them.
  static const kaMachineLook* ForType(int type);
};

class kaActionPointMachine : public kaActionPointTreatment {
 public:
  // The row's tuning section, overlay and effect.
  explicit kaActionPointMachine(const kaMachineLook& look);
  // A copy of the overlay, an effect of its own, no sounds.
  kaActionPointMachine(const kaActionPointMachine& prototype, int instanceId);
  ~kaActionPointMachine() override;

  void RenderAt(float dx, float dy) override;
  void Update(float dt) override;
  void OnPatientPlaced(kaPatient* patient) override;
  void OnPatientReturned(kaPatient* patient) override;
  void Reset() override;
  void StopSounds() override;
  bool IsPatientMirrored() const override;
  void OnBroken() override;
  void StartTreatmentEffects() override;
  void FinishTreatment() override;
  void StopTreatmentEffects() override;
  void CreateParticles() override;

  const kaMachineLook& GetLook() const { return *mLook; }
  kaObjectAnimation* GetOverlay() const { return mOverlay.get(); }
  kaPyroParticles* GetEffect() const { return mEffect.get(); }
  // How often the effect has fired since the machine was made.
  int GetEffectFireCount() const { return mEffectFires; }
  unsigned int GetTreatmentSound() const { return mTreatmentSound; }
  unsigned int GetSecondTreatmentSound() const { return mTreatmentSound2; }
  // The patients are drawn now (not hidden behind the busy animation).
  bool ArePatientsShown() const;

 protected:
  // What a member does each working frame beyond the row (step after the
  // busy animation and the overlay).
  virtual void UpdateWorking(float dt);
  // Draws the slot patients (mirrored members mirror them first).
  virtual void RenderPatients(float dx, float dy);
  // Fires the row's emitters at the machine's position plus the frame link.
  void FireEffect();
  // The overlay shown from its start with that animation, at the machine.
  void ShowOverlay(int animation);

  const kaMachineLook* mLook;
  unsigned int mTreatmentSound = 0;
  unsigned int mTreatmentSound2 = 0;
  std::unique_ptr<kaObjectAnimation> mOverlay;
  std::unique_ptr<kaPyroParticles> mEffect;
  bool mEffectArmed = false;
  bool mEffectFiredThisTreatment = false;
  int mEffectFires = 0;
};
