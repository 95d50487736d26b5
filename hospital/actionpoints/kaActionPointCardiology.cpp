/*
 * Splits the treatment into a monitor phase and a closing shock phase. StartTreatmentEffects sets
 * mPhaseTimer to the treatment time less the shock's length, and UpdateWorking counts it down and
 * switches overlay and sound once.
 */
#include "actionpoints/kaActionPointCardiology.h"

#include "assets/kaAnimationTable.h"
#include "audio/kaSound.h"

namespace {
constexpr int kMonitor = 54;
constexpr int kShock = 55;
}  // namespace

kaActionPointCardiology::kaActionPointCardiology(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {
  const kaAnimationInfo* shock = GetAnimationTable()->GetAnimation(kShock);
  // Twelve frames at 8 per second give 1.5 seconds; without a usable animation the length stays 0.
  if (shock && shock->fps > 0.0f) mOverlayDuration = float(shock->sequence.size()) / shock->fps;
}

kaActionPointCardiology::kaActionPointCardiology(const kaActionPointCardiology& prototype,
                                                 int instanceId)
    : kaActionPointMachine(prototype, instanceId), mOverlayDuration(prototype.mOverlayDuration) {}

std::unique_ptr<kaActionPoint> kaActionPointCardiology::Clone(int instanceId) const {
  return std::make_unique<kaActionPointCardiology>(*this, instanceId);
}

void kaActionPointCardiology::StartTreatmentEffects() {
  mSecondPhase = false;
  // A treatment of 6 seconds with a shock of 1.5 switches after 4.5. If the shock is the longer
  // one, the first update switches.
  mPhaseTimer = mTimer - mOverlayDuration;
  ShowOverlay(kMonitor);
  GetSound()->PlaySound(mTreatmentSound, mLook->sound, true, false);
}

void kaActionPointCardiology::UpdateWorking(float dt) {
  mPhaseTimer -= dt;
  if (mPhaseTimer > 0.0f || mSecondPhase) return;
  ShowOverlay(kShock);
  mSecondPhase = true;
  GetSound()->PlaySound(mTreatmentSound2, mLook->secondSound, false, true);
}
