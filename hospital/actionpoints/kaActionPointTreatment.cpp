/*
 * Drives a machine through its states by events and by the frame step. An accepted patient makes
 * it wait, the nurse's prescription starts the timer, and Update calls the derived class's
 * FinishTreatment when the timer is out, which can use FinishStandardTreatment to advance the
 * course and queue the next prescription. ConfirmPick, or Update after cleaning, then frees it.
 * Breakdown and repair form a second loop that starts and ends in the free state. mState decides
 * what each event may do, while mPatientLeft and mNeedsCleaning hold a finished machine back until
 * it can take someone new.
 */
#include "actionpoints/kaActionPointTreatment.h"

#include <algorithm>

#include "actionpoints/kaActionPointPharmacy.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "particles/kaPyroParticles.h"
#include "patients/kaPatient.h"
#include "session/kaGame.h"
#include "staff/kaCarriable.h"
#include "staff/kaNurse.h"
#include "tutorial/kaTutorial.h"

namespace {

const wchar_t kFixSound[] = L"Media\\Audio\\MachineFix.ogg";
const wchar_t kBreakSound[] = L"Media\\Audio\\MachineBreak.ogg";
const wchar_t kPutBackSound[] = L"Media\\Audio\\PutBack.ogg";
const wchar_t kBreakEffect[] = L"Media\\Particles\\brokeMachine.pyro";

// The treatment timer has run out this close to 0.
constexpr float kTimerEnd = 0.000001f;
// The repair is over when less than this is left: a hundred frame times
// taken off a float miss the repair time by some 1e-5 s, and the nurse must
// not stand there a frame longer.
constexpr float kRepairEnd = 0.0001f;

}  // namespace

kaActionPointTreatment::kaActionPointTreatment(int type, const wchar_t* section,
                                               bool readsRepairTime)
    : kaActionPoint(type) {
  mAcceptsDrops = true;
  mInUseTime = GetGlobalFloat(section, L"InUseTime");
  mDamage = GetGlobalFloat(section, L"Damage");
  mBill = GetGlobalFloat(section, L"Bill");
  ReadRunningCosts(section);
  // When it is not read, mRepairTime stays 0 unless a derived class sets it, and a repair then
  // ends in the first Update after it starts.
  if (readsRepairTime) mRepairTime = GetGlobalFloat(section, L"RepairTime");
  ReadPurchase(section);
}

// The sound handles start at 0 instead of being copied, because each instance releases its own in
// the destructor and a shared handle would be released twice.
kaActionPointTreatment::kaActionPointTreatment(const kaActionPointTreatment& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId),
      mPharmacy(prototype.mPharmacy),
      mNeedsCleaning(prototype.mNeedsCleaning),
      mPatientLeft(prototype.mPatientLeft),
      mInUseTime(prototype.mInUseTime),
      mRepairTime(prototype.mRepairTime) {}

kaActionPointTreatment::~kaActionPointTreatment() {
  kaSound* sound = GetSound();
  for (unsigned int* handle : {&mDeliverySound, &mFixSound, &mBreakSound}) {
    if (*handle) sound->Release(*handle);
  }
}

// ---- frame step ----------------------------------------------------------------

void kaActionPointTreatment::Update(float dt) {
  // The base step runs first, so the tests below see the timer as it stands after this frame.
  // Nothing in this class counts mTimer down.
  kaActionPoint::Update(dt);
  if (mBreakEffect) mBreakEffect->Update(dt);

  switch (mState) {
    case kInUse:
      if (mTimer <= kTimerEnd) {
        // Fetched before FinishTreatment, so the tutorial is told of the patient who was treated
        // even if the slot changes meanwhile. It may be null.
        kaPatient* patient = GetPatient();
        if (patient) patient->SetHealBonus(0.0f);
        FinishTreatment();
        GetTutorial()->OnActionPointUsed(this, patient);
      }
      break;
    case kDone:
      // An empty slot alone is not enough, since a patient being dragged may still come back.
      // mPatientLeft says that the patient has really gone, and OnActionDone clears
      // mNeedsCleaning.
      if (GetPatientCount() == 0 && mPatientLeft && !mNeedsCleaning) {
        mPatientLeft = false;
        mState = kFree;
      }
      break;
    case kRepairing:
      mRepairTimer -= dt;
      if (mRepairTimer <= kRepairEnd) {
        mRepairTimer = 0.0f;
        if (mRepairNurse) mRepairNurse->EndPose();
        mRepairNurse = nullptr;
        mState = kFree;
      }
      break;
    default:
      break;
  }
}

// ---- patients ------------------------------------------------------------------

kaPatient* kaActionPointTreatment::PickPatient(float x, float y, bool take) {
  // Only a real take is refused outside state 3; a mere query goes to the base in any state.
  if (take && mState != kDone) return nullptr;
  return kaActionPoint::PickPatient(x, y, take);
}

bool kaActionPointTreatment::CanAcceptPatient(kaPatient* patient) {
  // A patient whose course has not been revealed yet is refused before its machine is looked up.
  return mState == kFree && patient && patient->GetCourse() &&
         GetCourseMachine(patient->GetCourse()) == GetType();
}

void kaActionPointTreatment::OnPatientAccepted(kaPatient* patient) {
  if (!CanAcceptPatient(patient)) return;
  mState = kWaitingForPrescription;
  GetSound()->PlaySound(patient->GetSoundSource(), kPutBackSound, false, false);
}

// PickPatient gives a patient away only in state 3, so a cancelled drag puts the machine back
// there.
void kaActionPointTreatment::OnPatientReturned(kaPatient* /*patient*/) { mState = kDone; }

void kaActionPointTreatment::OnPatientRemoved() {
  if (mState == kWaitingForPrescription || mState == kInUse) {
    // The treatment ends here: nothing may go on running for a patient who
    // has gone.
    mTimer = 0.0f;
    StopTreatmentEffects();
  }
  if (mState == kFree) return;
  // Relies on the order of the enum: waiting (1) and in use (2) become done (3), while broken (4)
  // and repairing (5) keep their state. FinishTreatment is not called, so the course stays where
  // it was.
  if (mState <= kDone) mState = kDone;
  mPatientLeft = true;
}

void kaActionPointTreatment::ConfirmPick(kaPatient* patient) {
  kaActionPoint::ConfirmPick(patient);
  mPatientLeft = true;
  // A machine without dirty sheets is free at once. Otherwise mPatientLeft stays set, which is
  // what lets the nurse collect the sheets.
  if (mState == kDone && !mNeedsCleaning) {
    mState = kFree;
    mPatientLeft = false;
  }
}

// ---- the nurse -----------------------------------------------------------------

void kaActionPointTreatment::OnNurseArrived(kaNurse* nurse) {
  if (!nurse) return;
  switch (mState) {
    case kWaitingForPrescription: {
      kaPatient* patient = GetPatient();
      if (!patient) return;
      // The item must match both this machine's type and the patient's number. It is used up here,
      // being destroyed at the end of this block.
      std::unique_ptr<kaCarriable> item = nurse->TakeCarriableFor(GetType(), patient->GetNumber());
      if (!item) return;
      StartTreatment();
      GetSound()->PlaySound(mDeliverySound, kDeliverySoundName, false, false);
      break;
    }
    case kDone: {
      if (!mNeedsCleaning || GetPatientCount() > 0 || !mPatientLeft) return;
      auto sheets =
          std::make_unique<kaCarriable>(kaCarriable::kLaundryId, kaCarriable::kDirtySheets);
      // Hands full: the sheets stay where they are, the machine stays dirty.
      if (!nurse->AddCarriable(sheets)) return;
      // mNeedsCleaning is not cleared here but in OnActionDone, so the machine cannot become free
      // through Update while the flag is still set.
      nurse->PlayActionPose(this, this);
      StartCleaning();
      break;
    }
    case kBroken: {
      std::unique_ptr<kaCarriable> toolbox = nurse->TakeCarriableOfKind(kaCarriable::kToolbox);
      if (!toolbox) return;
      nurse->PlayHandPose(this);
      // Kept so that Update, or a Reset in the middle of the repair, can end her pose.
      mRepairNurse = nurse;
      OnRepairStart();
      GetSound()->PlaySound(mFixSound, kFixSound, false, false);
      mRepairTimer = mRepairTime;
      mState = kRepairing;
      break;
    }
    default:
      break;
  }
}

void kaActionPointTreatment::StartTreatment() {
  kaPatient* patient = GetPatient();
  const kaGame* game = FindGame();
  // A longer treatment heals less per tick, so that bonus times duration stays the same. With
  // mDamage 2, mInUseTime 10 and a salary step of 5, time is 15 and the bonus 2 x 10 / 15, about
  // 1.33; 1.33 x 15 gives the 20 of an unextended treatment. Without a game no salary time is
  // added.
  const float time =
      mInUseTime + (game ? SalaryTime(game->GetSalarySteps(), game->GetSalarySlider()) : 0.0f);
  // A treatment of no time heals as one of its own length would.
  if (patient) patient->SetHealBonus(time > 0.0f ? mDamage * mInUseTime / time : mDamage);
  mTimer = time;
  StartTreatmentEffects();
  mState = kInUse;
}

float kaActionPointTreatment::SalaryTime(const std::vector<float>& steps, float slider) {
  const int n = int(steps.size());
  if (n <= 0) return 0.0f;
  // Outside 0..1 (or not a number, from a damaged profile) it is taken as its end.
  const float s = slider >= 0.0f ? std::min(slider, 1.0f) : 0.0f;
  // Four steps and a slider of 0.5 give 3 x 0.5 = 1.5, so step 1. Truncation means the last step
  // is reached only with the slider at 1.
  const int i = std::clamp(int((n - 1.0) * s), 0, n - 1);
  return steps[size_t(i)];
}

bool kaActionPointTreatment::IsBusy() const { return mState != kFree; }

// ---- stages, breakdowns ----------------------------------------------------------

void kaActionPointTreatment::Reset() {
  StopSounds();
  mNeedsCleaning = false;
  // A repair in progress ends with the stage: the nurse may not stay bent
  // over a machine that is whole again.
  if (mState == kRepairing && mRepairNurse) mRepairNurse->EndPose();
  mRepairNurse = nullptr;
  mRepairTimer = 0.0f;
  mState = kFree;
  // The effect object itself stays until the next Break replaces it.
  if (mBreakEffect) mBreakEffect->ClearEmitters();
}

bool kaActionPointTreatment::IsFree() const { return mState == kFree; }

bool kaActionPointTreatment::IsBroken() const { return mState == kBroken || mState == kRepairing; }

bool kaActionPointTreatment::Break() {
  if (!IsFree()) return false;
  mState = kBroken;
  OnBroken();
  GetSound()->PlaySound(mBreakSound, kBreakSound, false, false);
  // A new effect replaces the one left from an earlier breakdown.
  mBreakEffect = std::make_unique<kaPyroParticles>(kBreakEffect);
  mBreakEffect->FireAt(L"brokeMachine", 0.0f, 0.0f, 0.0f, GetX(), GetY());
  return true;
}

void kaActionPointTreatment::StopSounds() {
  kaActionPoint::StopSounds();
  // The repair and breakdown handles are left to the destructor.
  if (mDeliverySound) GetSound()->Release(mDeliverySound);
}

// ---- the machines' operations ----------------------------------------------------

void kaActionPointTreatment::CreateParticles() {}
void kaActionPointTreatment::ForceDone() { mState = kDone; }
void kaActionPointTreatment::StartCleaning() {}
void kaActionPointTreatment::OnRepairStart() {}
void kaActionPointTreatment::OnBroken() {}

void kaActionPointTreatment::RenderParticles(float offsetX, float offsetY) {
  if (mBreakEffect) mBreakEffect->RenderAt(offsetX, offsetY);
}

kaPatient* kaActionPointTreatment::GetPatient() const { return kaActionPoint::GetPatient(0); }

void kaActionPointTreatment::StopTreatmentEffects() {}

void kaActionPointTreatment::SetPharmacy(kaActionPointPharmacy* pharmacy) { mPharmacy = pharmacy; }

void kaActionPointTreatment::OnActionDone(kaNurse* /*nurse*/) { mNeedsCleaning = false; }

void kaActionPointTreatment::FinishStandardTreatment() {
  kaPatient* patient = GetPatient();
  // The course must advance first: the machine looked up below is then the next one, not this one.
  // The slot may be empty, so the patient passed can be null.
  kaPatient::AdvanceCourse(patient);
  if (patient) {
    kaActionPointPharmacy::QueuePrescription(GetCourseMachine(patient->GetCourse()), mPharmacy,
                                             patient->GetNumber());
  }
  mState = kDone;
  StopTreatmentEffects();
}

void kaActionPointTreatment::RequestToolbox() {
  if (mPharmacy) mPharmacy->RequestToolbox();
}

void kaActionPointTreatment::PlayStateAnimation(int idle, int busy, int broken, int highlighted) {
  // The timer is tested before the state, so a running treatment wins over the other pictures.
  if (mTimer > 0.0f) {
    if (busy >= 0) PlayAnimation(busy);
  } else if (IsBroken()) {
    PlayAnimation(broken);
  } else {
    PlayAnimation(mHighlight ? highlighted : idle);
  }
}

void kaActionPointTreatment::RenderWithParticles(float offsetX, float offsetY) {
  if (!IsVisible()) return;
  kaActionPoint::RenderAt(offsetX, offsetY);
  RenderParticles(offsetX, offsetY);
}

void kaActionPointTreatment::PlacePatient(kaPatient* patient, int posture, int bodyIndex) {
  if (!patient) return;
  patient->SetLayer(nullptr);
  // The layer is cleared in any case, but a patient already in this posture keeps its body
  // animation as it is.
  if (patient->GetPosture() == posture) return;
  patient->SetPosture(posture);
  patient->SetBodyAnimation(bodyIndex);
  patient->Update(0.0f);
}
