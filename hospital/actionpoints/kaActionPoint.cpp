/*
 * Runs the slots, the nurse-action boxes and the timers that concrete points build on. A drag
 * starts in PickPatient, which empties a slot but keeps it reserved through mPickedSlot; it ends
 * either in ReturnPatient, which refills the slot, or in ConfirmPick, which gives it up after
 * another point's AcceptPatient took the patient. mPatients and mLinkPoints run in parallel and
 * must keep the same length. The boxes work as a stack: mCheckBoxCount is both the number queued
 * and the index of the next box to show.
 */
#include "actionpoints/kaActionPoint.h"

#include <algorithm>
#include <cwchar>

#include "assets/kaAnimationTable.h"
#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "patients/kaPatient.h"
#include "scene/kaFadeLinear.h"

namespace {

// The box layout has three places; more boxes would have nowhere to go.
constexpr int kMaxCheckBoxes = 3;
// Slot counts come from data files; a typo must not become a huge array.
constexpr int kMaxLinkCount = 256;

const wchar_t kSection[] = L"kaActionPoint";
const wchar_t kCheckBoxTexture[] = L"Media\\Textures\\checkboxes.dds";
const wchar_t kReturnSound[] = L"Media\\Audio\\MenuWindowFlyIn.ogg";

// Offsets of the boxes in half box sizes: two side by side, one below.
const float kBoxPlace[kMaxCheckBoxes][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};

// Read on first use, and again after a test installs other values.
struct Tuning {
  float checkBoxFadeInSpeed = 0.0f;
  float checkBoxFadeOutSpeed = 0.0f;
  int checkBoxMaxCount = 0;
  float minBlinkFade = 0.0f;
  float maxBlinkFade = 0.0f;
  float blinkSpeed = 0.0f;
};

// Reloads only when the globals' generation has changed, so the frequent calls cost one
// comparison. The reference is to a shared static, whose values change with the next reload.
const Tuning& GetTuning() {
  static Tuning sTuning;
  static unsigned sGeneration = 0;
  if (sGeneration != GetGlobalsGeneration()) {
    sTuning.checkBoxFadeInSpeed = GetGlobalFloat(kSection, L"CheckBoxFadeInSpeed");
    sTuning.checkBoxFadeOutSpeed = GetGlobalFloat(kSection, L"CheckBoxFadeOutSpeed");
    // The upper limit is the number of rows in kBoxPlace, which CreateCheckBoxes indexes by box: 5
    // becomes 3, and -1 becomes 0.
    sTuning.checkBoxMaxCount =
        std::clamp(GetGlobalInt(kSection, L"CheckBoxMaxCount"), 0, kMaxCheckBoxes);
    sTuning.minBlinkFade = GetGlobalFloat(kSection, L"MinBlinkFade");
    sTuning.maxBlinkFade = GetGlobalFloat(kSection, L"MaxBlinkFade");
    sTuning.blinkSpeed = GetGlobalFloat(kSection, L"BlinkSpeed");
    sGeneration = GetGlobalsGeneration();
  }
  return sTuning;
}

}  // namespace

// The box capacity is fixed here; tuning reloaded later does not change it for an existing point.
kaActionPoint::kaActionPoint(int type)
    : kaMouseDriven(kKindActionPoint),
      mCheckBoxCapacity(GetTuning().checkBoxMaxCount),
      mType(type) {}

// The slots are sized from the link points instead of copied, because a patient held by both
// prototype and clone would be deleted twice. Members not listed, such as the picked slot, the
// boxes and the sound handle, start at their defaults.
kaActionPoint::kaActionPoint(const kaActionPoint& prototype, int instanceId)
    : kaObjectAnimation(prototype),
      kaMouseDriven(prototype),
      mCheckBoxCapacity(prototype.mCheckBoxCapacity),
      mId(instanceId),
      mLastPatient(prototype.mLastPatient),
      mOwnsPatients(prototype.mOwnsPatients),
      mNurseNode(prototype.mNurseNode),
      mPatientNode(prototype.mPatientNode),
      mType(prototype.mType),
      mHitRect(prototype.mHitRect),
      mHitRectSet(prototype.mHitRectSet),
      mPatients(prototype.mLinkPoints.size(), nullptr),
      mLinkPoints(prototype.mLinkPoints),
      mCheckBoxOffset(prototype.mCheckBoxOffset),
      mFloorOffset(prototype.mFloorOffset),
      mAcceptsDrops(prototype.mAcceptsDrops),
      mTimer(prototype.mTimer),
      mDamage(prototype.mDamage),
      mBill(prototype.mBill),
      mCheckBoxCount(prototype.mCheckBoxCount),
      mHighlight(prototype.mHighlight),
      mPrice(prototype.mPrice),
      mEnergy(prototype.mEnergy),
      mSalary(prototype.mSalary),
      mMaintenance(prototype.mMaintenance),
      mBlink(prototype.mBlink),
      mPurchasable(prototype.mPurchasable),
      mFloor(prototype.mFloor),
      mAnimationId(prototype.mAnimationId) {}

// A patient being dragged has already left its slot, so it is not deleted here.
kaActionPoint::~kaActionPoint() {
  if (mOwnsPatients) {
    for (kaPatient*& patient : mPatients) {
      delete patient;
      patient = nullptr;
    }
  }
  mCheckBoxes.clear();
  if (mSound) GetSound()->Release(mSound);
}

// Floor point (100, 200) with offset (5, -10) puts the sprite at (105, 190).
void kaActionPoint::SetPosition(const float floorPoint[2]) {
  const float pos[2] = {floorPoint[0] + mFloorOffset.x, floorPoint[1] + mFloorOffset.y};
  kaObjectAnimation::SetPosition(pos);
}

// A point without a texture still draws its patients and boxes. The boxes come last so that they
// lie over the patients.
void kaActionPoint::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  if (mTexture) kaObjectAnimation::RenderAt(dx, dy);
  for (kaPatient* patient : mPatients) {
    if (patient) patient->RenderAt(dx, dy);
  }
  RenderCheckBoxes(dx, dy);
}

void kaActionPoint::Render() { RenderAt(0.0f, 0.0f); }

void kaActionPoint::SetAlpha(float alpha) {
  kaObjectAnimation::SetAlpha(alpha);
  for (kaPatient* patient : mPatients) {
    if (patient) patient->SetAlpha(alpha);
  }
}

void kaActionPoint::SetVisible(bool visible) {
  kaObjectAnimation::SetVisible(visible);
  for (kaPatient* patient : mPatients) {
    if (patient) patient->SetVisible(visible);
  }
}

bool kaActionPoint::HitTest(float x, float y) {
  if (!IsVisible()) return false;
  if (mTexture) return kaObjectAnimation::HitTest(x, y);
  return mHitRectSet && mHitRect.TestPoint(x, y);
}

void kaActionPoint::Update(float dt) {
  // The step that ends the wait may leave the timer below zero, for example 0.02 - 0.05 = -0.03;
  // IsBusy is false from then on, and the next Update sets it to 0.
  if (mTimer > 0.0f) {
    mTimer -= dt;
  } else {
    mTimer = 0.0f;
  }
  UpdateCheckBoxes(dt);
  kaObjectAnimation::Update(dt);

  if (!mBlink) return;
  const kaFade* fade = GetFade();
  // A running fade toward a nonzero target is left to finish. One toward 0 does not hold this up:
  // it is replaced on each Update, and turns round once alpha drops below 0.25.
  if (fade && fade->GetTarget() && !fade->IsDone()) return;
  // The present alpha decides the direction: at 0.1 the swing goes to the maximum, at 0.8 to the
  // minimum.
  const float target = GetAlpha() < 0.25f ? GetTuning().maxBlinkFade : GetTuning().minBlinkFade;
  SetFade(std::make_unique<kaFadeLinear>(target, GetTuning().blinkSpeed));
}

// Only the place and the queue length are handed over; patients, timer and costs stay with this
// point.
void kaActionPoint::CopyPlacementTo(kaActionPoint* other) const {
  if (!other || other == this) return;
  // Taking off this point's own offset gives back the bare floor point: (105, 190) with offset (5,
  // -10) is (100, 200).
  other->SetPosition(GetX() - mFloorOffset.x, GetY() - mFloorOffset.y);
  other->mHitRect = mHitRect;
  other->mHitRectSet = mHitRectSet;
  other->mNurseNode = mNurseNode;
  other->mPatientNode = mPatientNode;
  // The replacement's queue may be shorter; a count beyond it would index
  // boxes it does not have.
  other->mCheckBoxCount = std::min(mCheckBoxCount, other->mCheckBoxCapacity);
  other->mFloor = mFloor;
}

int kaActionPoint::GetId() const { return mId; }

bool kaActionPoint::SetImage(kaTextureEntry* texture, int frameCount, int columns, int rows,
                             int startFrame) {
  if (!texture || frameCount <= 0 || columns <= 0 || rows <= 0) return false;
  SetSheet(texture, frameCount, columns, rows);
  SetFps(1.0f);
  SetFlags(kForwardLoop);
  Stop();
  // The product is formed in long long so that large counts cannot overflow int. With 10 frames on
  // a 4 x 2 sheet there are 8 cells, so start frame 9 falls back to 0.
  const long long cells = std::min<long long>(frameCount, (long long)columns * rows);
  SetFrame(startFrame >= 0 && startFrame < cells ? startFrame : 0);
  return true;
}

void kaActionPoint::SetNurseNode(int node) { mNurseNode = node; }
int kaActionPoint::GetNurseNode() const { return mNurseNode; }
void kaActionPoint::SetPatientNode(int node) { mPatientNode = node; }
int kaActionPoint::GetPatientNode() const { return mPatientNode; }
int kaActionPoint::GetType() const { return mType; }

int kaActionPoint::SetLinkPoint(int index, float x, float y) {
  if (index < 0 || index >= GetLinkCount()) return -1;
  mLinkPoints[size_t(index)] = {x, y};
  return index;
}

bool kaActionPoint::SetLinkCount(int n) {
  if (n < 0 || n > kMaxLinkCount) return false;
  // Patients in the old slots would be lost without being unlinked.
  if (mPickedSlot >= 0 || GetPatientCount() > 0) return false;
  // Both arrays are replaced together, and earlier link points are lost, so SetLinkPoint has to
  // follow this call.
  mLinkPoints.assign(size_t(n), LinkPoint{});
  mPatients.assign(size_t(n), nullptr);
  return true;
}

void kaActionPoint::SetCheckBoxOffset(float x, float y) { mCheckBoxOffset = {x, y}; }
void kaActionPoint::SetFloorOffset(float x, float y) { mFloorOffset = {x, y}; }

// With two slots, one occupied and one reserved by a drag, this is 2 and the point counts as full.
int kaActionPoint::TakenSlotCount() const { return GetPatientCount() + (mPickedSlot >= 0 ? 1 : 0); }

// The null test has to come first because the later tests use the patient. The class hook runs
// last, so it sees only patients that have passed the general tests.
bool kaActionPoint::WouldAccept(kaPatient* patient) {
  if (!patient || !IsVisible()) return false;
  if (TakenSlotCount() >= GetLinkCount()) return false;
  if (IsBusy()) return false;
  // A patient picked up here is not accepted as a new arrival, which would bill it again; its way
  // back is ReturnPatient. Without a drag the number is -1.
  if (mPickedNumber == patient->GetNumber()) return false;
  return CanAcceptPatient(patient);
}

// OnPatientAccepted runs while the patient is not yet in a slot, OnPatientPlaced once slot,
// position and walk node are set; hooks that need the placement belong in the second. A patient
// put in a slot is deleted with the point if mOwnsPatients is set.
bool kaActionPoint::AcceptPatient(kaPatient* patient) {
  if (!WouldAccept(patient)) return false;
  OnPatientAccepted(patient);
  mHighlight = false;
  mLastPatient = patient->GetNumber();
  patient->AddBill(mBill);
  for (int i = 0; i < GetLinkCount(); ++i) {
    // The reserved slot is passed over so that a cancelled drag can still return to it. With slot
    // 0 occupied and slot 1 reserved, the patient goes to slot 2; WouldAccept has made sure that a
    // free slot exists.
    if (mPatients[size_t(i)] || i == mPickedSlot) continue;
    const LinkPoint& link = mLinkPoints[size_t(i)];
    // Link offsets are subtracted: a point at (300, 200) with link (20, -10) places the patient at
    // (280, 210).
    patient->MoveTo(GetX() - link.x, GetY() - link.y);
    mPatients[size_t(i)] = patient;
    break;
  }
  patient->SetCurrentActionPoint(this);
  patient->SetWalkNode(GetPatientNode());
  OnPatientPlaced(patient);
  return true;
}

void kaActionPoint::ReturnPatient(kaPatient* patient) {
  // Only a drag that reserved a slot here can come back to it.
  if (!patient || mPickedSlot < 0 || mPickedSlot >= GetLinkCount()) return;
  // The hook runs while the slot is still empty and reserved. Neither WouldAccept nor the bill is
  // involved, since the patient never left for another point.
  OnPatientReturned(patient);
  const size_t slot = size_t(mPickedSlot);
  patient->SetCurrentActionPoint(this);
  patient->MoveTo(GetX() - mLinkPoints[slot].x, GetY() - mLinkPoints[slot].y);
  mPatients[slot] = patient;
  // Clearing both fields ends the drag; a slot left marked would go on counting as taken.
  mPickedSlot = -1;
  mPickedNumber = -1;
  GetSound()->PlaySound(mSound, kReturnSound, false, false);
}

int kaActionPoint::GetPatientCount() const {
  return int(std::count_if(mPatients.begin(), mPatients.end(),
                           [](const kaPatient* p) { return p != nullptr; }));
}

int kaActionPoint::GetLinkCount() const { return int(mLinkPoints.size()); }

kaPatient* kaActionPoint::PickPatient(float x, float y, bool take) {
  int slot = -1;
  // RenderAt draws the slots in rising order, so searching downwards finds the patient drawn on
  // top where two overlap.
  for (int i = GetLinkCount() - 1; i >= 0; --i) {
    kaPatient* patient = mPatients[size_t(i)];
    if (patient && patient->HitTestMirrored(x, y, IsPatientMirrored())) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return nullptr;
  kaPatient* picked = nullptr;
  // An override may hand out another patient than the one hit, or return false to leave the slot
  // as it is. The result is returned in either case.
  const bool fromSlot = GetPatientToPick(slot, picked);
  if (fromSlot && take && picked) {
    mPatients[size_t(slot)] = nullptr;
    picked->SetCurrentActionPoint(nullptr);
    // From here until ReturnPatient or ConfirmPick the slot takes no other patient and
    // SetLinkCount refuses to resize.
    mPickedSlot = slot;
    mPickedNumber = picked->GetNumber();
  }
  return picked;
}

// Unlinks without deleting, so the patient outlives its slot. A patient not in a slot here,
// including one being dragged, is ignored.
void kaActionPoint::RemovePatient(kaPatient* patient) {
  if (!patient) return;
  auto it = std::find(mPatients.begin(), mPatients.end(), patient);
  if (it == mPatients.end()) return;
  *it = nullptr;
  // The slot is already empty when the hook runs, but the patient still refers to this point.
  OnPatientRemoved();
  patient->SetCurrentActionPoint(nullptr);
}

// The base accepts any patient and its hooks do nothing, so a derived class overrides just those
// it needs.
bool kaActionPoint::CanAcceptPatient(kaPatient* /*patient*/) { return true; }
void kaActionPoint::OnPatientAccepted(kaPatient* /*patient*/) {}
void kaActionPoint::OnPatientPlaced(kaPatient* /*patient*/) {}
void kaActionPoint::OnPatientReturned(kaPatient* /*patient*/) {}
void kaActionPoint::OnPatientRemoved() {}
void kaActionPoint::OnPatientGone(int /*patientNumber*/) {}
void kaActionPoint::OnNurseArrived(kaNurse* /*nurse*/) {}

void kaActionPoint::SetHitRect(float x1, float y1, float x2, float y2) {
  mHitRect.Set(x1, y1, x2, y2);
  mHitRectSet = true;
}

bool kaActionPoint::AcceptsDrops() const { return mAcceptsDrops; }
bool kaActionPoint::IsBusy() const { return mTimer > 0.0f; }

// PickPatient has already emptied the slot, so dropping the reservation is enough to open it to
// others.
void kaActionPoint::ConfirmPick(kaPatient* /*patient*/) {
  mPickedSlot = -1;
  mPickedNumber = -1;
}

// Runs once, from whichever box method is called first. The places are worked out from the
// position at that moment, so the point should stand where it belongs before its first Update or
// draw.
void kaActionPoint::CreateCheckBoxes() {
  if (mCheckBoxesCreated) return;
  mCheckBoxesCreated = true;
  kaTextureEntry* texture = GetTextureManager()->GetTexture(kCheckBoxTexture);
  for (int i = 0; i < mCheckBoxCapacity; ++i) {
    auto box = std::make_unique<kaObjectAnimation>(texture, 0.0f, 0.0f, 1.0f, 3, 3, 1);
    box->SetFrame(1);
    box->SetScale(0.5f);
    // With frames 40 wide and no offset, box 0 lies at GetX() + 10 and box 1 at GetX() - 10, since
    // the place is subtracted.
    const float x = GetX() - (box->GetFrameWidth() * 0.5f * kBoxPlace[i][0] + mCheckBoxOffset.x);
    const float y = GetY() - (box->GetFrameHeight() * 0.5f * kBoxPlace[i][1] + mCheckBoxOffset.y);
    box->SetPosition(x, y);
    // Boxes start invisible; AddCheckBox fades them in.
    box->SetAlpha(0.0f);
    mCheckBoxes.push_back(std::move(box));
  }
}

// The coordinates are ignored, because the boxes have fixed places. With one action queued, box 1
// fades in and the count becomes 2.
bool kaActionPoint::AddCheckBox(float /*x*/, float /*y*/) {
  CreateCheckBoxes();
  if (mCheckBoxCount >= mCheckBoxCapacity || mCheckBoxCount >= int(mCheckBoxes.size())) {
    return false;
  }
  kaObjectAnimation* box = mCheckBoxes[size_t(mCheckBoxCount)].get();
  // A box still shown keeps showing: a fade-out started just before must not
  // hide a queued action.
  if (box->GetAlpha() == 1.0f) {
    box->SetFade(nullptr);
  } else {
    box->SetFade(std::make_unique<kaFadeLinear>(1.0f, GetTuning().checkBoxFadeInSpeed));
  }
  ++mCheckBoxCount;
  return true;
}

void kaActionPoint::RemoveCheckBox() {
  CreateCheckBoxes();
  if (mCheckBoxCount <= 0) return;
  // Lowered first, so that the count is the index of the box shown last: from 2 to 1, and box 1
  // fades out.
  --mCheckBoxCount;
  if (mCheckBoxCount >= int(mCheckBoxes.size())) return;
  kaObjectAnimation* box = mCheckBoxes[size_t(mCheckBoxCount)].get();
  if (box->GetAlpha() == 0.0f) {
    box->SetFade(nullptr);
  } else {
    box->SetFade(std::make_unique<kaFadeLinear>(0.0f, GetTuning().checkBoxFadeOutSpeed));
  }
}

void kaActionPoint::UpdateCheckBoxes(float dt) {
  CreateCheckBoxes();
  for (auto& box : mCheckBoxes) box->Update(dt);
}

void kaActionPoint::RenderCheckBoxes(float dx, float dy) {
  CreateCheckBoxes();
  for (auto& box : mCheckBoxes) {
    const float alpha = box->GetAlpha();
    if (!(alpha > 0.0f)) continue;
    // The box is drawn with the point's alpha mixed in, 0.5 * 0.4 = 0.2, and then gets its own
    // value back. Without that its fade would go on from the reduced alpha and the box would
    // darken with each draw.
    box->SetAlpha(alpha * GetAlpha());
    box->RenderAt(dx, dy);
    box->SetAlpha(alpha);
  }
}

// This only turns the highlight on; ClearHighlight or an accepted drop turns it off.
void kaActionPoint::DragOver(kaPatient* patient) {
  if (WouldAccept(patient)) mHighlight = true;
}

void kaActionPoint::ClearHighlight() { mHighlight = false; }

void kaActionPoint::SetBlink(bool on) {
  if (on) {
    // Starting from 0 makes the first swing in Update go to the maximum.
    SetAlpha(0.0f);
    mBlink = true;
  } else {
    // The fade is dropped before alpha is restored, so that it cannot pull the point away from
    // full alpha afterwards.
    SetFade(nullptr);
    SetAlpha(1.0f);
    mBlink = false;
  }
}

void kaActionPoint::Reset() { StopSounds(); }

float kaActionPoint::GetPrice() const { return mPrice; }
void kaActionPoint::SetPrice(float price) { mPrice = price; }
float kaActionPoint::GetEnergy() const { return mEnergy; }
void kaActionPoint::SetEnergy(float energy) { mEnergy = energy; }
float kaActionPoint::GetSalary() const { return mSalary; }
void kaActionPoint::SetSalary(float salary) { mSalary = salary; }
float kaActionPoint::GetMaintenance() const { return mMaintenance; }
void kaActionPoint::SetMaintenance(float maintenance) { mMaintenance = maintenance; }
// These are the answers of a plain point; kinds that can be free, broken or dirty override them.
bool kaActionPoint::IsFree() const { return false; }
bool kaActionPoint::IsBroken() const { return false; }
bool kaActionPoint::Break() { return false; }
bool kaActionPoint::NeedsCleaning() const { return false; }
bool kaActionPoint::IsPurchasable() const { return mPurchasable; }
void kaActionPoint::SetFloor(int floor) { mFloor = floor; }
int kaActionPoint::GetFloor() const { return mFloor; }

void kaActionPoint::SetAnimation(int id) {
  if (id == mAnimationId) return;
  mAnimationId = id;
  GetAnimationTable()->ApplyAnimation(id, this);
}

// Can be called repeatedly with the same id, since a running animation is not restarted.
void kaActionPoint::PlayAnimation(int id) {
  if (id != mAnimationId) {
    SetAnimation(id);
    Play();
    return;
  }
  // A play-once animation that has ended stays on its last frame.
  if ((mFlags & kLoop) && !IsPlaying()) Play();
}

int kaActionPoint::GetAnimation() const { return mAnimationId; }

void kaActionPoint::ReadMinHospitalLevel(const wchar_t* text) {
  if (!text) return;
  int values[kHospitalCount];
  std::copy(std::begin(mMinHospitalLevel), std::end(mMinHospitalLevel), values);
  // The seven conversions and arguments have to match kHospitalCount. The result is the number of
  // values read, or negative for an empty text, in which case the loop below copies nothing. "1 -1
  // 3" replaces the first three entries only.
  const int read = std::swscanf(text, L"%d %d %d %d %d %d %d", &values[0], &values[1], &values[2],
                                &values[3], &values[4], &values[5], &values[6]);
  for (int i = 0; i < read && i < kHospitalCount; ++i) mMinHospitalLevel[i] = values[i];
}

bool kaActionPoint::IsAvailable(int hospital, int stage) const {
  if (hospital < 0 || hospital >= kHospitalCount) return false;
  const int m = mMinHospitalLevel[hospital];
  // Stages count from 1, entries from 0: an entry of 2 fails at stage 2, as 2 <= 1 is false, and
  // holds from stage 3 on. An entry of -1 fails the first test at every stage.
  return m >= 0 && m <= stage - 1;
}

float kaActionPoint::GetDamage() const { return mDamage; }

void kaActionPoint::ReadRunningCosts(const wchar_t* section) {
  mPrice = GetGlobalFloat(section, L"Price");
  mEnergy = GetGlobalFloat(section, L"Energy");
  mSalary = GetGlobalFloat(section, L"Salary");
  mMaintenance = GetGlobalFloat(section, L"Maintenance");
}

// The flag set here is also what the workshop's sell tab tests when it collects the points it
// lists.
void kaActionPoint::ReadPurchase(const wchar_t* section) {
  mPurchasable = true;
  ReadMinHospitalLevel(GetGlobalText(section, L"MinHospitalLevel"));
}

void kaActionPoint::StopSounds() {
  if (mSound) GetSound()->Release(mSound);
}

bool kaActionPoint::GetPatientToPick(int slot, kaPatient*& patient) {
  patient = GetPatient(slot);
  return true;
}

bool kaActionPoint::IsPatientMirrored() const { return false; }

// The bound comes from the link points, which is valid because both arrays have the same length.
kaPatient* kaActionPoint::GetPatient(int slot) const {
  return slot >= 0 && slot < GetLinkCount() ? mPatients[size_t(slot)] : nullptr;
}

// A slot out of range gives a shared zero point, so the returned reference is valid for any index.
const kaActionPoint::LinkPoint& kaActionPoint::GetLinkPoint(int slot) const {
  static const LinkPoint sNone;
  return slot >= 0 && slot < GetLinkCount() ? mLinkPoints[size_t(slot)] : sNone;
}

kaObjectAnimation* kaActionPoint::GetCheckBox(int index) const {
  return index >= 0 && index < int(mCheckBoxes.size()) ? mCheckBoxes[size_t(index)].get() : nullptr;
}

// Outside the table the answer is -1, the same value that marks a point as never available.
int kaActionPoint::GetMinHospitalLevel(int hospital) const {
  return hospital >= 0 && hospital < kHospitalCount ? mMinHospitalLevel[hospital] : -1;
}
