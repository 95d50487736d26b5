/*
 * Drives a treatment machine from its table row: the animation it shows, its overlay, sounds and
 * particle effect. The row is chosen at construction and shared by copies, while overlay, effect
 * and sound handles belong to each machine. StartTreatmentEffects and StopTreatmentEffects bracket
 * a treatment; in between, Update takes a positive mTimer as the sign of work, plays the busy look
 * and watches for the trigger frame. Derived classes add their own part through UpdateWorking,
 * RenderPatients and the other virtual methods.
 */
#include "actionpoints/kaActionPointMachine.h"

#include "assets/kaAnimationTable.h"
#include "audio/kaSound.h"
#include "particles/kaPyroParticles.h"
#include "patients/kaPatient.h"

namespace {

using M = kaMachineLook;
using T = kaActionPointTreatment;

// Short names for the table's posture column. Seated stands for the held posture and lying for the
// in-point posture.
constexpr int kStanding = kaPatient::kPostureStanding;
constexpr int kSeated = kaPatient::kPostureHeld;
constexpr int kLying = kaPatient::kPostureInPoint;

// The eleven machines, by type: type, section, posture, body, mirrored, idle,
// busy, broken, highlighted, overlay, patients hidden during, drawn behind,
// sound, looped, second sound, effect file, emitters, trigger, its frame link.
// clang-format off
const kaMachineLook kLooks[] = {
    {3, L"kaActionPointXRay", kStanding, T::kBodyStanding, false, 1, 2, 3, 4, -1, 2, true,
     L"Media\\Audio\\TreatmentXray.ogg", true, nullptr, nullptr, {nullptr, nullptr}, M::kNoTrigger,
     -1, -1},
    {17, L"kaActionPointCAT", kSeated, T::kBodySeated, false, 19, 20, 21, 22, -1, 20, false,
     L"Media\\Audio\\TreatmentCAT.ogg", true, nullptr, nullptr, {nullptr, nullptr}, M::kNoTrigger,
     -1, -1},
    // Its busy animations (24 then 25) are played by its two halves.
    {19, L"kaActionPointPhysiotherapy", kStanding, T::kBodyStanding, false, 23, -1, 26, 27, -1, 25,
     false, L"Media\\Audio\\TreatmentTreadmill1.ogg", true, L"Media\\Audio\\TreatmentTreadmill2.ogg",
     nullptr, {nullptr, nullptr}, M::kNoTrigger, -1, -1},
    {20, L"kaActionPointOphthalmology", kLying, T::kBodyLying, false, 28, 29, 31, 32, 30, -1, false,
     L"Media\\Audio\\TreatmentEyes.ogg", true, nullptr, L"Media\\Particles\\OphthalmologyDust.pyro",
     {L"OphthalmologyDust", nullptr}, M::kOncePerTreatmentOnOverlayFrame, 30, 10},
    {21, L"kaActionPointPsychiatry", kLying, T::kBodyLying, true, 33, 34, 35, 36, -1, -1, false,
     L"Media\\Audio\\TreatmentPsy.ogg", true, nullptr, nullptr, {nullptr, nullptr}, M::kNoTrigger,
     -1, -1},
    {22, L"kaActionPointChemotherapy", kStanding, T::kBodyStanding, false, 37, 38, 40, 41, 39, -1,
     false, L"Media\\Audio\\TreatmentChemo.ogg", true, nullptr, nullptr, {nullptr, nullptr},
     M::kNoTrigger, -1, -1},
    {23, L"kaActionPointBabyscan", kLying, T::kBodyLying, true, 43, 44, 46, 47, 45, -1, false,
     L"Media\\Audio\\TreatmentBaby.ogg", true, nullptr, nullptr, {nullptr, nullptr}, M::kNoTrigger,
     -1, -1},
    {24, L"kaActionPointDentist", kSeated, T::kBodySeated, true, 48, 49, 50, 51, -1, -1, false,
     L"Media\\Audio\\TreatmentDentist.ogg", true, nullptr, L"Media\\Particles\\DentistSparks.pyro",
     {L"DentistSparks", nullptr}, M::kEachPassOfMachineFrame, 49, 8},
    // Its overlay turns from 54 to 55 for the last part of the treatment.
    {25, L"kaActionPointCardiology", kLying, T::kBodyLying, false, 52, 53, 56, 57, 54, -1, false,
     L"Media\\Audio\\TreatmentHeart1.ogg", true, L"Media\\Audio\\TreatmentHeart2.ogg", nullptr,
     {nullptr, nullptr}, M::kNoTrigger, -1, -1},
    {26, L"kaActionPointOperation", kSeated, T::kBodySeated, false, 58, 59, 60, 61, -1, 59, false,
     L"Media\\Audio\\TreatmentOperation.ogg", true, nullptr, L"Media\\Particles\\Operation.pyro",
     {L"OperationStars", L"OperationSparks"}, M::kEachPassOfMachineFrame, 59, 10},
    // Keeps the animation it shows while it works; the overlay is the scan.
    {31, L"kaActionPointUltraScan", kStanding, T::kBodyStanding, false, 62, -1, 64, 65, 63, -1,
     false, L"Media\\Audio\\TreatmentUltra.ogg", true, nullptr, nullptr, {nullptr, nullptr},
     M::kNoTrigger, -1, -1},
};
// clang-format on

}  // namespace

// The pointer leads into a constant table that lasts as long as the program, so machines may keep
// it and copies may share it. Type 26 gives the operation row, type 4 gives null.
const kaMachineLook* kaMachineLook::ForType(int type) {
  for (const kaMachineLook& look : kLooks) {
    if (look.type == type) return &look;
  }
  return nullptr;
}

// The overlay is made hidden at the origin; ShowOverlay moves it to the machine when a treatment
// starts. CreateParticles is virtual, but called from a constructor it runs this class's version,
// not one of a derived class.
kaActionPointMachine::kaActionPointMachine(const kaMachineLook& look)
    : kaActionPointTreatment(look.type, look.section, true), mLook(&look) {
  if (look.overlay >= 0) {
    mOverlay = GetAnimationTable()->CreateAnimation(0.0f, 0.0f, look.overlay);
    if (mOverlay) mOverlay->SetVisible(false);
  }
  CreateParticles();
}

// The sound handles are left at 0 and the effect flags at their defaults, so destroying a copy
// cannot release a sound the prototype is playing.
kaActionPointMachine::kaActionPointMachine(const kaActionPointMachine& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId),
      mLook(prototype.mLook),
      mOverlay(prototype.mOverlay ? std::make_unique<kaObjectAnimation>(*prototype.mOverlay)
                                  : nullptr) {
  CreateParticles();
}

kaActionPointMachine::~kaActionPointMachine() {
  kaSound* sound = GetSound();
  if (mTreatmentSound) sound->Release(mTreatmentSound);
  if (mTreatmentSound2) sound->Release(mTreatmentSound2);
}

void kaActionPointMachine::CreateParticles() {
  if (mLook->effectFile) mEffect = std::make_unique<kaPyroParticles>(mLook->effectFile);
}

// ---- drawing -------------------------------------------------------------------

bool kaActionPointMachine::ArePatientsShown() const {
  // A row value of 2, as for the X-ray, hides the patients only while animation 2 shows; with -1
  // the first test already answers.
  return mLook->hidesPatientsDuring < 0 || GetAnimation() != mLook->hidesPatientsDuring;
}

void kaActionPointMachine::RenderPatients(float dx, float dy) {
  for (kaPatient* patient : mPatients) {
    // Slots may be empty, so null entries are skipped.
    if (!patient) continue;
    if (mLook->mirrored) patient->SetMirrored(true, false);
    patient->RenderAt(dx, dy);
  }
}

void kaActionPointMachine::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  // Behind the machine the patients are drawn once, before its sprite.
  const bool patients = ArePatientsShown();
  // Whether patients show is worked out once above, and exactly one of the two RenderPatients
  // calls can run, so nobody is drawn twice.
  if (mLook->patientsBehind && patients) RenderPatients(dx, dy);
  // Goes straight to the sprite's drawing, past the action point classes, because this method sets
  // the order of patients, overlay and check boxes itself.
  if (mTexture) kaObjectAnimation::RenderAt(dx, dy);
  RenderParticles(dx, dy);
  if (!mLook->patientsBehind && patients) RenderPatients(dx, dy);
  if (mOverlay && mOverlay->IsVisible()) mOverlay->RenderAt(dx, dy);
  RenderCheckBoxes(dx, dy);
  if (mEffect) mEffect->RenderAt(dx, dy);
}

// ---- frame step ----------------------------------------------------------------

void kaActionPointMachine::Update(float dt) {
  // The base step runs first, so the timer and the broken state tested below are those it leaves
  // behind.
  kaActionPointTreatment::Update(dt);
  if (mTimer > 0.0f) {
    // A row with busy -1, such as the treadmill or the ultrasound, keeps its present animation
    // here.
    if (mLook->busy >= 0) PlayAnimation(mLook->busy);
    if (mOverlay) mOverlay->Update(dt);
    switch (mLook->trigger) {
      case kaMachineLook::kEachPassOfMachineFrame:
        // The sheet frame can last for several updates, so the effect is armed off the trigger
        // frame and spent on it. For the dentist, with trigger frame 8, the frames 7, 8, 8, 9 fire
        // once, at the first 8. A machine already on the trigger frame before it was ever armed
        // has to leave it first.
        if (GetCurrentFrame() != mLook->triggerFrame) {
          mEffectArmed = true;
        } else if (mEffectArmed) {
          mEffectArmed = false;
          FireEffect();
        }
        break;
      case kaMachineLook::kOncePerTreatmentOnOverlayFrame:
        // The flag holds the effect back for the rest of the treatment, even when the overlay
        // comes round to the frame again; StartTreatmentEffects clears it.
        if (mOverlay && mOverlay->GetCurrentFrame() == mLook->triggerFrame &&
            !mEffectFiredThisTreatment) {
          mEffectFiredThisTreatment = true;
          FireEffect();
        }
        break;
      case kaMachineLook::kNoTrigger:
        break;
    }
    // Runs after the busy animation and the overlay have been stepped, so a derived class can
    // override what they show.
    UpdateWorking(dt);
  } else if (IsBroken()) {
    // Being broken comes before the highlight: a broken machine does not show its highlighted
    // animation.
    PlayAnimation(mLook->broken);
  } else {
    PlayAnimation(mHighlight ? mLook->highlighted : mLook->idle);
  }
  // Updated outside the working branch, so that particles already in the air play out after the
  // treatment ends.
  if (mEffect) mEffect->Update(dt);
}

void kaActionPointMachine::UpdateWorking(float /*dt*/) {}

// The count goes up even when there is no effect object. The frame link gives an offset for the
// trigger frame, which is added to the machine's position. A null emitter name is skipped: the
// dentist's row names one emitter, the operation's row two.
void kaActionPointMachine::FireEffect() {
  ++mEffectFires;
  if (!mEffect) return;
  float x = 0.0f, y = 0.0f;
  GetAnimationTable()->GetFrameLinkOffset(mLook->triggerAnimation, mLook->triggerFrame, x, y);
  for (const wchar_t* emitter : mLook->emitters) {
    if (emitter) mEffect->FireAt(emitter, 0.0f, 0.0f, 0.0f, GetX() + x, GetY() + y);
  }
}

// ---- patients, treatment ---------------------------------------------------------

void kaActionPointMachine::OnPatientPlaced(kaPatient* patient) {
  PlacePatient(patient, mLook->posture, mLook->bodyIndex);
}

void kaActionPointMachine::OnPatientReturned(kaPatient* patient) {
  // The patient is put back into the row's posture before the base class handles the return.
  OnPatientPlaced(patient);
  kaActionPointTreatment::OnPatientReturned(patient);
}

bool kaActionPointMachine::IsPatientMirrored() const { return mLook->mirrored; }

void kaActionPointMachine::OnBroken() { RequestToolbox(); }

void kaActionPointMachine::ShowOverlay(int animation) {
  if (!mOverlay) return;
  GetAnimationTable()->ApplyAnimation(animation, mOverlay.get());
  // The overlay does not follow the machine when it moves, so its position is set each time it is
  // shown.
  mOverlay->SetPosition(GetX(), GetY());
  mOverlay->SetVisible(true);
  mOverlay->Play();
}

// Begins the visible and audible part of a treatment: the overlay from its row, a fresh allowance
// for the once-per-treatment effect, and the first sound. The row's second sound is not started
// here.
void kaActionPointMachine::StartTreatmentEffects() {
  if (mLook->overlay >= 0) ShowOverlay(mLook->overlay);
  mEffectFiredThisTreatment = false;
  if (mLook->sound) {
    GetSound()->PlaySound(mTreatmentSound, mLook->sound, mLook->soundLoops, false);
  }
}

void kaActionPointMachine::FinishTreatment() { FinishStandardTreatment(); }

// Leaves the particle emitters alone, so a last burst may finish; Reset is the one that clears
// them.
void kaActionPointMachine::StopTreatmentEffects() {
  kaSound* sound = GetSound();
  if (mTreatmentSound) sound->Release(mTreatmentSound);
  if (mTreatmentSound2) sound->Release(mTreatmentSound2);
  if (mOverlay) {
    mOverlay->Stop();
    mOverlay->SetVisible(false);
  }
}

void kaActionPointMachine::Reset() {
  kaActionPointTreatment::Reset();
  StopSounds();
  // A treatment cut off by the new stage shows no more of its work.
  mTimer = 0.0f;
  StopTreatmentEffects();
  if (mEffect) mEffect->ClearEmitters();
}

// Releases the sounds only: overlay and timer go on, unlike in StopTreatmentEffects.
void kaActionPointMachine::StopSounds() {
  kaActionPointTreatment::StopSounds();
  kaSound* sound = GetSound();
  if (mTreatmentSound) sound->Release(mTreatmentSound);
  if (mTreatmentSound2) sound->Release(mTreatmentSound2);
}
