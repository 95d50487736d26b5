/*
 * Diagnoses one patient at a time while others may stand in the remaining slots. OnPatientAccepted
 * starts the timer and remembers the patient in mDiagnosed; Update notices the timer running out
 * and calls EndDiagnosis, which reveals the course and queues the first prescription. The patient
 * is followed by pointer and not by slot, so HoldsDiagnosed has to confirm that it is still here
 * before a diagnosis is completed. The desk picture is separate: SetDesk fills the records, and
 * SelectDesk shows one of them through mDesk.
 */
#include "actionpoints/kaActionPointTriage.h"

#include <algorithm>
#include <utility>

#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientMum.h"
#include "tutorial/kaTutorial.h"

namespace {
const wchar_t kSection[] = L"kaActionPointTriage";
// The diagnosis timer has run out this close to 0.
constexpr float kTimerEnd = 0.000001f;
const wchar_t kDiagnosisSound[] = L"Media\\Audio\\TreatmentDiagnosis.ogg";
const wchar_t kPutBackSound[] = L"Media\\Audio\\PutBack.ogg";
}  // namespace

kaActionPointTriage::kaActionPointTriage(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
  mInUseTime = GetGlobalFloat(kSection, L"InUseTime");
  mDamage = GetGlobalFloat(kSection, L"Damage");
  mBill = GetGlobalFloat(kSection, L"Bill");
  ReadRunningCosts(kSection);
}

kaActionPointTriage::kaActionPointTriage(const kaActionPointTriage& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId),
      mPharmacy(prototype.mPharmacy),
      mInUseTime(prototype.mInUseTime),
      mDiagnosing(prototype.mDiagnosing) {
  // mDesk is not copied, as it would point at the prototype's picture; SelectDesk has to be called
  // on the new instance.
  for (int i = 0; i < kDeskCount; ++i) mDesks[i] = prototype.mDesks[i];
}

kaActionPointTriage::~kaActionPointTriage() {
  if (mDiagnosisSound) GetSound()->Release(mDiagnosisSound);
}

std::unique_ptr<kaActionPoint> kaActionPointTriage::Clone(int instanceId) const {
  return std::make_unique<kaActionPointTriage>(*this, instanceId);
}

// ---- the desk picture ------------------------------------------------------------

bool kaActionPointTriage::SetDesk(int index, std::unique_ptr<kaObjectAnimation> picture, float x,
                                  float y) {
  if (index < 0 || index >= kDeskCount) return false;
  // If the picture on show is the one being replaced, the pointer is dropped first so that it
  // cannot outlive its picture. The new picture appears only after another SelectDesk.
  if (mDesk && mDesk == mDesks[index].GetPicture()) mDesk = nullptr;
  mDesks[index].Set(std::move(picture), x, y);
  return true;
}

void kaActionPointTriage::SelectDesk(int index) {
  // Only the desk on show holds its texture.
  if (mDesk) mDesk->SetVisible(false);
  // Cleared before the index is checked, so a bad index leaves no desk selected.
  mDesk = nullptr;
  if (index < 0 || index >= kDeskCount) return;
  const kaLinkedPicture& record = mDesks[index];
  mDesk = record.GetPicture();
  if (!mDesk) return;
  // A point at (400, 300) with an offset of (20, 50) puts the desk at (380, 250).
  mDesk->SetPosition(GetX() - record.GetOffsetX(), GetY() - record.GetOffsetY());
  mDesk->SetVisible(true);
}

void kaActionPointTriage::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  if (mDesk) {
    const float alpha = mDesk->GetAlpha();
    // The desk fades with the point: 0.5 on both draws it at 0.25. Its own alpha is put back
    // afterwards, or it would shrink further with each frame.
    mDesk->SetAlpha(alpha * GetAlpha());
    mDesk->RenderAt(dx, dy);
    mDesk->SetAlpha(alpha);
  }
  kaActionPoint::RenderAt(dx, dy);
}

bool kaActionPointTriage::HitTest(float x, float y) {
  if (!IsVisible()) return false;
  if (kaActionPoint::HitTest(x, y)) return true;
  return mDesk && mDesk->HitTest(x, y);
}

// ---- diagnosis -------------------------------------------------------------------

kaPatient* kaActionPointTriage::PickPatient(float x, float y, bool take) {
  if (take && IsBusy()) return nullptr;
  return kaActionPoint::PickPatient(x, y, take);
}

bool kaActionPointTriage::CanAcceptPatient(kaPatient* patient) {
  return patient && !patient->GetCourse() && !dynamic_cast<kaPatientMum*>(patient);
}

void kaActionPointTriage::OnPatientAccepted(kaPatient* patient) {
  // A patient who already has a course does not start a second diagnosis.
  if (!patient || patient->GetCourse()) return;
  kaActionPointTreatment::PlacePatient(patient, kaPatient::kPostureStanding,
                                       kaActionPointTreatment::kBodyStanding);
  mTimer = mInUseTime;
  mDiagnosing = true;
  mDiagnosed = patient;
  kaSound* sound = GetSound();
  sound->PlaySound(patient->GetSoundSource(), kPutBackSound, false, false);
  patient->SetHealBonus(mDamage);
  sound->PlaySound(mDiagnosisSound, kDiagnosisSound, true, false);
}

void kaActionPointTriage::OnPatientReturned(kaPatient* patient) {
  kaActionPointTreatment::PlacePatient(patient, kaPatient::kPostureStanding,
                                       kaActionPointTreatment::kBodyStanding);
  if (mDiagnosisSound) GetSound()->Release(mDiagnosisSound);
}

bool kaActionPointTriage::HoldsDiagnosed() const {
  // Compares pointers only and never looks into the patient.
  return mDiagnosed && std::find(mPatients.begin(), mPatients.end(), mDiagnosed) != mPatients.end();
}

// The call does not say who has gone, so the slots are searched for the patient under diagnosis.
void kaActionPointTriage::OnPatientRemoved() {
  // A waiting, diagnosed patient taken away leaves the running diagnosis of
  // the next one alone.
  if (mDiagnosing && HoldsDiagnosed()) return;
  if (mDiagnosing && mDiagnosed) mDiagnosed->SetHealBonus(0.0f);
  mTimer = 0.0f;
  mDiagnosing = false;
  mDiagnosed = nullptr;
  if (mDiagnosisSound) GetSound()->Release(mDiagnosisSound);
}

void kaActionPointTriage::EndDiagnosis() {
  // Copied before the members are cleared, since the rest of the method still needs the patient.
  kaPatient* patient = mDiagnosed;
  mDiagnosing = false;
  mDiagnosed = nullptr;
  if (mDiagnosisSound) GetSound()->Release(mDiagnosisSound);
  if (!patient) return;
  // Must come before the prescription is queued, because the machine is looked up from the
  // revealed course.
  patient->RevealCourse();
  if (patient->GetCourse()) {
    GetSound()->PlaySound(patient->GetSoundSource(), kPutBackSound, false, false);
  }
  patient->ShowBalloon();
  GetTutorial()->OnActionPointUsed(this, patient);
  // The first machine's prescription; none without a course.
  kaActionPointPharmacy::QueuePrescription(GetCourseMachine(patient->GetCourse()), mPharmacy,
                                           patient->GetNumber());
  patient->SetHealBonus(0.0f);
}

void kaActionPointTriage::Update(float dt) {
  kaActionPoint::Update(dt);
  if (mDiagnosing && mTimer <= kTimerEnd && GetPatientCount() > 0) {
    mTimer = 0.0f;
    if (HoldsDiagnosed()) {
      EndDiagnosis();
    } else {
      // The timer ran out but its patient is in none of the slots, so the diagnosis is dropped
      // with no course revealed and nothing queued.
      mDiagnosing = false;
      mDiagnosed = nullptr;
    }
  }
  // A desk that is playing an animation is left alone. A still one shows frame 1 while the point
  // is highlighted and no diagnosis runs, otherwise frame 0.
  if (mDesk && !mDesk->IsPlaying()) mDesk->SetFrame(!mDiagnosing && mHighlight ? 1 : 0);
  PlayAnimation(mDiagnosing ? kDiagnosingAnimation : kIdleAnimation);
}

void kaActionPointTriage::Reset() { StopSounds(); }

void kaActionPointTriage::StopSounds() {
  kaActionPoint::StopSounds();
  if (mDiagnosisSound) GetSound()->Release(mDiagnosisSound);
}
