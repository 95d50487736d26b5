/*
 * Splits one treatment into two halves with a countdown of its own. StartTreatmentEffects sets it,
 * so mTimer must already hold the full treatment time by then. UpdateWorking runs it down each
 * frame, animating the patient in the first half and the machine in the second.
 */
#include "actionpoints/kaActionPointPhysiotherapy.h"

#include "audio/kaSound.h"
#include "patients/kaPatient.h"

namespace {
constexpr int kWalking = 24;
constexpr int kRunning = 25;
}  // namespace

kaActionPointPhysiotherapy::kaActionPointPhysiotherapy(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointPhysiotherapy::kaActionPointPhysiotherapy(const kaActionPointPhysiotherapy& prototype,
                                                       int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointPhysiotherapy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPhysiotherapy>(*this, instanceId);
}

// A timer of 10 gives a half of 5; reaching exactly 0 already counts as the second half.
void kaActionPointPhysiotherapy::StartTreatmentEffects() { mHalfTimer = mTimer * 0.5f; }

void kaActionPointPhysiotherapy::UpdateWorking(float dt) {
  mHalfTimer -= dt;
  kaPatient* patient = GetPatient();
  kaSound* sound = GetSound();
  if (mHalfTimer > 0.0f) {
    // The patient walks on the belt.
    if (patient) {
      patient->SetBodyAnimation(1);
      patient->SetHeadAnimation(1);
      if (patient->GetPosture() != kaPatient::kPostureWalking) {
        patient->SetPosture(kaPatient::kPostureWalking);
        // The zero step follows only a change of posture, so it does not run again on later
        // walking frames.
        patient->Update(0.0f);
      }
    }
    PlayAnimation(kWalking);
    sound->PlaySound(mTreatmentSound, mLook->sound, true, true);
    return;
  }
  // The machine shows the patient running.
  PlayAnimation(kRunning);
  PlacePatient(patient, kaPatient::kPostureStanding, kBodyStanding);
  // The walking sound ends here so that it does not play on under the second one.
  if (mTreatmentSound) sound->Release(mTreatmentSound);
  sound->PlaySound(mTreatmentSound2, mLook->secondSound, true, true);
}

void kaActionPointPhysiotherapy::FinishTreatment() {
  FinishStandardTreatment();
  if (!IsPlaying()) SetFrame(0);
}
