/*
 * Runs a couch whose picture and cleaning puff are both driven from Update. Placing a patient
 * marks the couch dirty, and Update picks the animation from the treatment timer, that mark and
 * the patient count. StartCleaning only arms a delay; Update counts it down and fires the effect.
 * The delay's length is shared by all couches.
 */
#include "actionpoints/kaActionPointQuickTreat.h"

#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"
#include "particles/kaPyroParticles.h"
#include "patients/kaPatient.h"
#include "tutorial/kaTutorial.h"

namespace {

const wchar_t kSection[] = L"kaActionPointQuickTreat";
const wchar_t kTreatmentSound[] = L"Media\\Audio\\TreatmentQuick.ogg";
const wchar_t kCleanEffect[] = L"Media\\Particles\\cleanMachine.pyro";
// The tutorial step that points at the couch for the first patient.
constexpr int kCouchTutorialStep = 11108;

// Stays 0 until a couch is built from its type; clones use the value without reading the setting
// again.
float gTimeBeforeCleanParticles = 0.0f;

}  // namespace

kaActionPointQuickTreat::kaActionPointQuickTreat(int type)
    : kaActionPointTreatment(type, kSection, false) {
  // The catalogue makes the prototype once, at start-up.
  gTimeBeforeCleanParticles = GetGlobalFloat(kSection, L"TimeBeforeCleanParticles");
  CreateParticles();
}

kaActionPointQuickTreat::kaActionPointQuickTreat(const kaActionPointQuickTreat& prototype,
                                                 int instanceId)
    : kaActionPointTreatment(prototype, instanceId) {
  // Each clone gets an effect of its own, so couches do not share emitters. Its sound handle,
  // delay and fire count start at 0.
  CreateParticles();
}

kaActionPointQuickTreat::~kaActionPointQuickTreat() {
  if (mTreatmentSound) GetSound()->Release(mTreatmentSound);
}

std::unique_ptr<kaActionPoint> kaActionPointQuickTreat::Clone(int instanceId) const {
  return std::make_unique<kaActionPointQuickTreat>(*this, instanceId);
}

float kaActionPointQuickTreat::GetTimeBeforeCleanParticles() { return gTimeBeforeCleanParticles; }

void kaActionPointQuickTreat::CreateParticles() {
  mCleanEffect = std::make_unique<kaPyroParticles>(kCleanEffect);
}

// False even for an empty couch, so it cannot serve as a test for a vacant place.
bool kaActionPointQuickTreat::IsFree() const { return false; }
bool kaActionPointQuickTreat::IsBroken() const { return false; }
bool kaActionPointQuickTreat::Break() { return false; }
bool kaActionPointQuickTreat::NeedsCleaning() const { return mNeedsCleaning; }

void kaActionPointQuickTreat::OnPatientPlaced(kaPatient* patient) {
  // Set on arrival, not at the end, so a patient who leaves untreated still leaves a used sheet.
  mNeedsCleaning = true;
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointQuickTreat::OnPatientReturned(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
  // Goes straight to done, with no new treatment and no change to the dirty mark.
  mState = kDone;
}

// A second call restarts the countdown; a tuned delay of 0 fires nothing, as Update acts only
// above 0.
void kaActionPointQuickTreat::StartCleaning() { mCleanDelay = gTimeBeforeCleanParticles; }

void kaActionPointQuickTreat::StartTreatmentEffects() {
  GetSound()->PlaySound(mTreatmentSound, kTreatmentSound, false, false);
  kaTutorial* tutorial = GetTutorial();
  kaPatient* patient = GetPatient();
  if (tutorial->IsActive() && tutorial->GetStep() == kCouchTutorialStep && patient &&
      patient->GetNumber() == 0) {
    tutorial->CloseWindow();
    tutorial->HideArrows();
  }
}

void kaActionPointQuickTreat::FinishTreatment() { FinishStandardTreatment(); }

void kaActionPointQuickTreat::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  // Treatment wins over used paper, and used paper over the highlight, so an empty dirty couch
  // shows no highlight.
  if (mTimer > 0.0f) {
    PlayAnimation(6);
  } else if (mNeedsCleaning && GetPatientCount() == 0) {
    PlayAnimation(7);
  } else {
    PlayAnimation(mHighlight ? 8 : 5);
  }
  if (mCleanDelay > 0.0f) {
    mCleanDelay -= dt;
    // With a delay of 0.5 and steps of 0.2 it goes 0.3, 0.1, -0.1 and fires on the third frame;
    // the reset to 0 keeps it from firing again.
    if (mCleanDelay <= 0.0f) {
      mCleanDelay = 0.0f;
      ++mCleanFires;
      if (mCleanEffect) {
        mCleanEffect->FireAt(L"cleanMachine", 0.0f, 0.0f, 0.0f, GetX(),
                             GetY() + 40.0f * GetScreenScale());
      }
    }
  }
  // Runs outside the countdown, so a puff already fired keeps moving.
  if (mCleanEffect) mCleanEffect->Update(dt);
}

void kaActionPointQuickTreat::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  kaActionPoint::RenderAt(dx, dy);
  if (mCleanEffect) mCleanEffect->RenderAt(dx, dy);
}

void kaActionPointQuickTreat::Reset() {
  kaActionPointTreatment::Reset();
  StopSounds();
  mTimer = 0.0f;
  // Cancels a pending puff, which would otherwise fire after the reset; clearing the emitters
  // removes one already showing.
  mCleanDelay = 0.0f;
  if (mCleanEffect) mCleanEffect->ClearEmitters();
}

void kaActionPointQuickTreat::StopSounds() {
  kaActionPointTreatment::StopSounds();
  if (mTreatmentSound) GetSound()->Release(mTreatmentSound);
}
