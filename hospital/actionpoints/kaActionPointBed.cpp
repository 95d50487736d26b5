/*
 * Runs a patient's stay in a bed as a cycle on top of the timed treatment. OnNurseArrived takes
 * the first prescription; if the course has a bed list it sets mBedMode and queues a pharmacy
 * request, the next delivery starts the treatment, and FinishTreatment either asks for the next
 * entry or ends in kDone. Cleaning runs beside this: a placed patient sets mNeedsCleaning,
 * StartCleaning fades the sheets, and Update ends the fade once that flag is cleared.
 */
#include "actionpoints/kaActionPointBed.h"

#include <utility>

#include "actionpoints/kaActionPointPharmacy.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "particles/kaPyroParticles.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"
#include "scene/kaFadeLinear.h"
#include "staff/kaCarriable.h"
#include "staff/kaNurse.h"

namespace {

const wchar_t kSection[] = L"kaActionPointBed";
const wchar_t kSheetsTexture[] = L"Media\\Textures\\montage_camas.dds";
const wchar_t kSheetsSound[] = L"Media\\Audio\\BedSheetsPickUp.ogg";
const wchar_t kTreatmentSound[] = L"Media\\Audio\\TreatmentBed.ogg";
const wchar_t kCleanEffect[] = L"Media\\Particles\\cleanMachine.pyro";

constexpr int kFrameMade = 1;
constexpr int kFrameDirty = 2;
constexpr int kFrameCover = 3;
constexpr int kFrameHighlighted = 4;

// A null picture is ignored, so callers can pass the result of Picture() without testing it.
void ShowSequence(kaObjectAnimation* picture, std::vector<int> frames) {
  if (!picture) return;
  picture->SetSequence(std::move(frames));
  picture->Play();
}

}  // namespace

kaActionPointBed::kaActionPointBed(int type) : kaActionPointTreatment(type, kSection, false) {
  mSheets = std::make_unique<kaObjectAnimation>(GetTextureManager()->GetTexture(kSheetsTexture),
                                                0.0f, 0.0f, 1.0f, 6, 3, 2);
  mSheets->SetFrame(5);
  CreateParticles();
}

kaActionPointBed::kaActionPointBed(const kaActionPointBed& prototype, int instanceId)
    : kaActionPointTreatment(prototype, instanceId),
      mSheets(prototype.mSheets ? std::make_unique<kaObjectAnimation>(*prototype.mSheets)
                                : nullptr) {
  // Sound handles and state flags are not copied but start from their defaults, so a clone does
  // not release a sound that its prototype started.
  for (int i = 0; i < kInfoPictureCount; ++i) mInfoPictures[i] = prototype.mInfoPictures[i];
  CreateParticles();
}

kaActionPointBed::~kaActionPointBed() {
  kaSound* sound = GetSound();
  if (mSheetsSound) sound->Release(mSheetsSound);
  if (mTreatmentSound) sound->Release(mTreatmentSound);
}

std::unique_ptr<kaActionPoint> kaActionPointBed::Clone(int instanceId) const {
  return std::make_unique<kaActionPointBed>(*this, instanceId);
}

void kaActionPointBed::CreateParticles() {
  mCleanEffect = std::make_unique<kaPyroParticles>(kCleanEffect);
}

// Picture 0 belongs to the bed itself, so the kinds map onto 1 to 4, and not in order: kind 1
// shows picture 4, kind 4 shows picture 3.
int kaActionPointBed::InfoIndexForKind(int kind) {
  switch (kind) {
    case 1:
      return 4;
    case 2:
      return 2;
    case 3:
      return 1;
    case 4:
      return 3;
    default:
      return -1;
  }
}

bool kaActionPointBed::SetInfoPicture(int index, std::unique_ptr<kaObjectAnimation> picture,
                                      float x, float y) {
  if (index < 0 || index >= kInfoPictureCount) return false;
  if (picture) {
    picture->SetFps(4.0f);
    picture->SetFlags(kaObjectAnimation::kForwardLoop);
    picture->SetVisible(true);
    ShowSequence(picture.get(), {4});
  }
  // A null picture still replaces what the slot held, which is how a slot is emptied.
  mInfoPictures[index].Set(std::move(picture), x, y);
  mInfoBusy = false;
  return true;
}

kaObjectAnimation* kaActionPointBed::Picture(int index) const {
  if (index < 0 || index >= kInfoPictureCount) return nullptr;
  return mInfoPictures[index].GetPicture();
}

// No patient, no course and an empty list all give -1. An entry of 0 counts as present for the
// callers that test for 0 or more, but gets no picture from those that test for more than 0.
int kaActionPointBed::FirstBedEntry() const {
  kaPatient* patient = GetPatient();
  if (!patient || !patient->GetCourse() || patient->GetCourse()->mBed.empty()) return -1;
  return patient->GetCourse()->mBed.front();
}

// ---- never broken, always cleaned ------------------------------------------------

bool kaActionPointBed::IsFree() const { return false; }
bool kaActionPointBed::IsBroken() const { return false; }
bool kaActionPointBed::Break() { return false; }
bool kaActionPointBed::NeedsCleaning() const { return mNeedsCleaning; }

void kaActionPointBed::OnPatientPlaced(kaPatient* patient) {
  mNeedsCleaning = true;
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
}

void kaActionPointBed::OnPatientReturned(kaPatient* patient) {
  PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
  // The returned patient has its treatment behind it, so the bed goes straight to kDone and asks
  // for no prescription.
  mState = kDone;
  mNeedsCleaning = true;
}

void kaActionPointBed::OnPatientRemoved() {
  kaActionPointTreatment::OnPatientRemoved();
  mBedMode = false;
}

void kaActionPointBed::OnPatientGone(int patientNumber) {
  kaActionPointTreatment::OnPatientGone(patientNumber);
  // The number of some other patient leaves bed mode as it is.
  if (patientNumber == mLastPatient) mBedMode = false;
}

// Ends the stay without advancing the patient's course, unlike FinishTreatment.
void kaActionPointBed::ForceDone() {
  mState = kDone;
  mBedMode = false;
}

void kaActionPointBed::StartCleaning() {
  mSheetsFading = true;
  if (mSheets) {
    // The previous cleaning faded the sheets out, so they are made opaque again before the new
    // fade towards 0 begins.
    mSheets->SetAlpha(1.0f);
    mSheets->SetFade(std::make_unique<kaFadeLinear>(0.0f, 0.6f));
  }
  GetSound()->PlaySound(mSheetsSound, kSheetsSound, false, false);
}

// ---- the nurse, bed mode -------------------------------------------------------

void kaActionPointBed::OnNurseArrived(kaNurse* nurse) {
  // Only a bed waiting for a prescription is handled here; every other visit, such as one for
  // cleaning, goes to the base class.
  if (mState != kWaitingForPrescription || !nurse) {
    kaActionPointTreatment::OnNurseArrived(nurse);
    return;
  }
  if (mBedMode) {
    if (TakePrescription(nurse)) StartBedTreatment();
    return;
  }
  // Without a bed list the prescription is an ordinary one and the base class treats it.
  if (FirstBedEntry() < 0) {
    kaActionPointTreatment::OnNurseArrived(nurse);
    return;
  }
  // A nurse who carries nothing for this bed and patient changes nothing, and the bed goes on
  // waiting.
  if (!TakePrescription(nurse)) return;
  // The first prescription only opens bed mode. The state stays kWaitingForPrescription, so the
  // next delivery takes the mBedMode branch above and starts the treatment.
  mBedMode = true;
  kaPatient::StartBedMode(GetPatient());
  RequestBedPrescription();
}

bool kaActionPointBed::TakePrescription(kaNurse* nurse) {
  kaPatient* patient = GetPatient();
  if (!nurse || !patient) return false;
  return nurse->TakeCarriableFor(GetType(), patient->GetNumber()) != nullptr;
}

void kaActionPointBed::RequestBedPrescription() {
  kaPatient* patient = GetPatient();
  const int kind = FirstBedEntry();
  if (!patient || kind < 0) return;
  kaActionPointPharmacy::QueueBedPrescription(GetCourseMachine(patient->GetCourse()), mPharmacy,
                                              patient->GetNumber(), kind);
  // Kinds outside 1..4 have no picture.
  mInfoIndex = InfoIndexForKind(kind);
  kaObjectAnimation* picture = Picture(mInfoIndex);
  if (!picture) return;
  // The picture is held on frame 0 and made transparent first, so that the fade brings it in from
  // nothing.
  picture->Stop();
  picture->SetFrame(0);
  picture->SetAlpha(0.0f);
  picture->SetFade(std::make_unique<kaFadeLinear>(1.0f, 0.5f));
}

void kaActionPointBed::StartBedTreatment() {
  StartTreatment();
  // Plays the picture chosen by RequestBedPrescription, so mInfoIndex must still belong to the
  // current entry.
  if (FirstBedEntry() > 0) ShowSequence(Picture(mInfoIndex), {0, 0, 2, 1, 1, 1, 2, 0});
  GetSound()->PlaySound(mDeliverySound, kDeliverySoundName, false, false);
}

void kaActionPointBed::StartTreatmentEffects() {
  // A treatment without running time leaves the bed's own picture idle. Otherwise mInfoBusy makes
  // Update put it back to frame 4 when the timer runs out.
  if (mTimer > 0.0f) {
    if (kaObjectAnimation* own = Picture(0)) {
      ShowSequence(own, {2, 3});
      mInfoBusy = true;
    }
  }
  GetSound()->PlaySound(mTreatmentSound, kTreatmentSound, true, false);
}

void kaActionPointBed::StopTreatmentEffects() {
  if (mTreatmentSound) GetSound()->Release(mTreatmentSound);
}

void kaActionPointBed::FinishTreatment() {
  StopTreatmentEffects();
  kaPatient* patient = GetPatient();
  kaPatient::AdvanceCourse(patient);
  if (mBedMode) {
    // Read after the course has advanced, so this is the next entry. While there is one, the
    // patient stays in bed and the bed waits for the nurse again.
    if (FirstBedEntry() >= 0) {
      mState = kWaitingForPrescription;
      RequestBedPrescription();
      return;
    }
    // The list is used up: a second advance moves the course past the bed stage itself.
    kaPatient::AdvanceCourse(patient);
    mBedMode = false;
  }
  mState = kDone;
}

// ---- stages --------------------------------------------------------------------

void kaActionPointBed::Reset() {
  kaActionPointTreatment::Reset();
  StopSounds();
  mTimer = 0.0f;
  mBedMode = false;
  mSheetsFading = false;
  mSheetsEffectFired = false;
  if (mCleanEffect) mCleanEffect->ClearEmitters();
}

void kaActionPointBed::StopSounds() {
  kaActionPointTreatment::StopSounds();
  kaSound* sound = GetSound();
  if (mTreatmentSound) sound->Release(mTreatmentSound);
  if (mSheetsSound) sound->Release(mSheetsSound);
}

// ---- frame step, drawing ---------------------------------------------------------

void kaActionPointBed::Update(float dt) {
  kaActionPointTreatment::Update(dt);
  if (!IsPlaying()) {
    // The highlight wins over the dirty frame. During the sheets' fade the bed already shows as
    // made, with the old sheets drawn over it by RenderAt.
    if (mHighlight) {
      SetFrame(kFrameHighlighted);
    } else if (mNeedsCleaning && GetPatientCount() == 0 && !mSheetsFading) {
      SetFrame(kFrameDirty);
    } else {
      SetFrame(kFrameMade);
    }
  }
  // Once the bed is clean both flags drop, which arms the effect for the next cleaning.
  if (!mNeedsCleaning) {
    mSheetsFading = false;
    mSheetsEffectFired = false;
  } else if (mSheetsFading) {
    if (mSheets) mSheets->Update(dt);
    // Fires once for each cleaning, although this branch runs on every step of the fade.
    if (!mSheetsEffectFired) {
      if (mCleanEffect) mCleanEffect->FireAt(L"cleanMachine", 0.0f, 0.0f, 0.0f, GetX(), GetY());
      ++mCleanFires;
      mSheetsEffectFired = true;
    }
  }
  if (mInfoBusy && mTimer <= 0.0f) {
    ShowSequence(Picture(0), {4});
    mInfoBusy = false;
  }
  for (const kaLinkedPicture& info : mInfoPictures) {
    if (info.GetPicture()) info.GetPicture()->Update(dt);
  }
  if (mCleanEffect) mCleanEffect->Update(dt);
}

void kaActionPointBed::SetAlpha(float alpha) {
  kaActionPointTreatment::SetAlpha(alpha);
  // Only the bed's own picture takes the alpha here, because RenderAt draws it without blending in
  // the bed's alpha; the others are multiplied while drawing.
  if (kaObjectAnimation* own = Picture(0)) own->SetAlpha(alpha);
}

// Draws from back to front: the current information picture, the bed, the fading sheets, the bed's
// own picture, the patients, the cover, then the check boxes and the cleaning effect. Changing the
// order changes what hides what.
void kaActionPointBed::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  const float alpha = GetAlpha();
  // A picture drawn with the bed's alpha over its own, its own kept.
  auto drawAt = [&](kaObjectAnimation* picture, float x, float y, bool withBedAlpha) {
    if (!picture) return;
    picture->SetPosition(x, y);
    if (!withBedAlpha) {
      picture->RenderAt(dx, dy);
      return;
    }
    const float own = picture->GetAlpha();
    // With the bed at 0.5 and the picture at 0.8 it is drawn at 0.4 and then set back to 0.8.
    // Without the restore the picture would grow fainter with every frame.
    picture->kaObject::SetAlpha(alpha * own);
    picture->RenderAt(dx, dy);
    picture->kaObject::SetAlpha(own);
  };
  if (mBedMode && FirstBedEntry() > 0) {
    if (kaObjectAnimation* info = Picture(mInfoIndex)) {
      const kaLinkedPicture& link = mInfoPictures[mInfoIndex];
      drawAt(info, GetX() - link.GetOffsetX(), GetY() - link.GetOffsetY(), true);
    }
  }
  if (mTexture) kaObjectAnimation::RenderAt(dx, dy);
  if (mSheetsFading) drawAt(mSheets.get(), GetX(), GetY(), true);
  if (kaObjectAnimation* own = Picture(0)) {
    drawAt(own, GetX() - mInfoPictures[0].GetOffsetX(), GetY() - mInfoPictures[0].GetOffsetY(),
           false);
  }
  for (kaPatient* patient : mPatients) {
    if (patient) patient->RenderAt(dx, dy);
  }
  // The blanket and the rails over the lying patient.
  if (GetPatientCount() > 0 && mTexture && !IsPlaying()) {
    // The same sheet is drawn a second time with the cover frame, and the frame chosen by Update
    // is put back afterwards.
    const int frame = GetCurrentFrame();
    SetFrame(kFrameCover);
    kaObjectAnimation::RenderAt(dx, dy);
    SetFrame(frame);
  }
  RenderCheckBoxes(dx, dy);
  if (mCleanEffect) mCleanEffect->RenderAt(dx, dy);
}
