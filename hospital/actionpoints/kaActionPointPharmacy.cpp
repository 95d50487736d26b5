/*
 * Produces items one after another and keeps them on a shelf for the nurse. Requests enter
 * mProduction; UpdateProduction plays a search for the front item and ShelveItem moves it to a
 * free slot. A click queues a slot, or a put-back, in mPickups through AddCheckBox; OnNurseArrived
 * serves the front entry and RemoveCheckBox takes it off. mShelf and mShelfBoxes run in parallel,
 * one container and one box per link point, and are made on first use by CreateCheckBoxes. Coffee
 * and toolboxes are limited across the counters of all floors.
 */
#include "actionpoints/kaActionPointPharmacy.h"

#include <algorithm>
#include <utility>

#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "scene/kaFadeLinear.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"

namespace {

const wchar_t kSection[] = L"kaActionPointPharmacy";

// The shelf boxes take their fade speeds from the section kaActionPoint, not from the pharmacy's
// own.
float BoxFadeSpeed(const wchar_t* key) { return GetGlobalFloat(L"kaActionPoint", key); }

// Null for a null floor, for a floor without a pharmacy and for a point of another class.
kaActionPointPharmacy* CounterOf(kaLevel* floor) {
  return floor ? dynamic_cast<kaActionPointPharmacy*>(floor->GetPharmacy()) : nullptr;
}

}  // namespace

kaActionPointPharmacy::kaActionPointPharmacy(int type)
    : kaActionPoint(type),
      mTimeBetweenNewAndCall(GetGlobalFloat(kSection, L"TimeBetweenNewAndCall")) {
  ReadRunningCosts(kSection);
}

// Takes over the pictures and the slot count, but not the shelf, the queue, the pickups or the
// sounds. The copy's shelf is made when first needed, so only the parts are placed here.
kaActionPointPharmacy::kaActionPointPharmacy(const kaActionPointPharmacy& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId),
      mShelfCount(prototype.mShelfCount),
      mTimeBetweenNewAndCall(prototype.mTimeBetweenNewAndCall) {
  for (int i = 0; i < kPartCount; ++i) mParts[i] = prototype.mParts[i];
  for (kaLinkedPicture& part : mParts) {
    if (kaObjectAnimation* picture = part.GetPicture()) picture->SetVisible(IsVisible());
  }
  if (kaObjectAnimation* back = mParts[kBackPart].GetPicture()) back->SetFrame(1);
  StartPharmacist(kPharmacistIdle);
  PlaceParts();
}

kaActionPointPharmacy::~kaActionPointPharmacy() {
  kaSound* sound = GetSound();
  for (unsigned int* handle : {&mNewSound, &mCallSound, &mFindSound, &mPutBackSound}) {
    sound->Release(*handle);
  }
}

std::unique_ptr<kaActionPoint> kaActionPointPharmacy::Clone(int instanceId) const {
  return std::make_unique<kaActionPointPharmacy>(*this, instanceId);
}

// With a bad index the picture is destroyed, as it was passed by value. A picture that is accepted
// is not positioned yet; the next PlaceParts does that.
bool kaActionPointPharmacy::SetPart(int index, std::unique_ptr<kaObjectAnimation> picture, float x,
                                    float y) {
  if (index < 0 || index >= kPartCount) return false;
  mParts[index].Set(std::move(picture), x, y);
  return true;
}

// ---- production -------------------------------------------------------------

void kaActionPointPharmacy::QueuePrescription(int machineType, kaActionPointPharmacy* pharmacy,
                                              int patientNumber) {
  if (!pharmacy || machineType == 0) return;
  const kaGame* game = FindGame();
  // Nothing is queued for a machine type the hospital does not have.
  if (!game || !game->HasActionPointType(machineType)) return;
  pharmacy->mProduction.push_back(
      std::make_unique<kaCarriableTreatment>(machineType, patientNumber));
}

void kaActionPointPharmacy::QueueBedPrescription(int machineType, kaActionPointPharmacy* pharmacy,
                                                 int patientNumber, int bedKind) {
  if (!pharmacy || machineType == 0) return;
  const kaGame* game = FindGame();
  if (!game || !game->HasActionPointType(machineType)) return;
  pharmacy->mProduction.push_back(
      std::make_unique<kaCarriableBedTreatment>(machineType, patientNumber, bedKind));
}

// A coffee on the shelf or in the queue of one counter blocks a new one at every counter: one
// waiting on floor 2 makes a request on floor 0 do nothing.
void kaActionPointPharmacy::QueueCoffee(kaActionPointPharmacy* pharmacy) {
  if (!pharmacy || pharmacy->AnyCounterHolds(kaCarriable::kCoffee)) return;
  pharmacy->mProduction.push_back(std::make_unique<kaCarriable>(0, kaCarriable::kCoffee));
}

// The item being searched for stays at the front of mProduction until it is shelved, so it is
// counted here as well.
bool kaActionPointPharmacy::HoldsKind(int kind) const {
  for (const auto& slot : mShelf) {
    if (!slot->IsEmpty() && slot->mCarriable->GetKind() == kind) return true;
  }
  return std::any_of(mProduction.begin(), mProduction.end(),
                     [kind](const auto& item) { return item->GetKind() == kind; });
}

std::vector<kaActionPointPharmacy*> kaActionPointPharmacy::AllCounters() {
  // Starts with this counter, so that it is included even when there is no game or it stands on no
  // floor; the loop then skips it to keep the list free of duplicates.
  std::vector<kaActionPointPharmacy*> counters{this};
  if (kaGame* game = FindGame()) {
    for (int i = 0; i < game->GetFloorCount(); ++i) {
      kaActionPointPharmacy* counter = CounterOf(game->GetFloor(i));
      if (counter && counter != this) counters.push_back(counter);
    }
  }
  return counters;
}

bool kaActionPointPharmacy::AnyCounterHolds(int kind) {
  const std::vector<kaActionPointPharmacy*> counters = AllCounters();
  return std::any_of(
      counters.begin(), counters.end(),
      [kind](const kaActionPointPharmacy* counter) { return counter->HoldsKind(kind); });
}

// ---- shelf ------------------------------------------------------------------

bool kaActionPointPharmacy::HasFreeSlot() {
  // The shelf has to exist before the question makes sense: an unmade shelf has no slots and would
  // count as full.
  CreateCheckBoxes();
  return std::any_of(mShelf.begin(), mShelf.end(),
                     [](const auto& slot) { return slot->IsEmpty(); });
}

// The item is moved out of the caller's pointer only on success. When this returns false, for a
// null item or a full shelf, the caller still holds what it passed.
bool kaActionPointPharmacy::ShelveItem(std::unique_ptr<kaCarriable>& item) {
  if (!item) return false;
  CreateCheckBoxes();
  auto slot = std::find_if(mShelf.begin(), mShelf.end(),
                           [](const auto& container) { return container->IsEmpty(); });
  if (slot == mShelf.end()) return false;
  mLastShelvedKind = item->GetKind();
  // Kind and patient are read before the move below, after which the item pointer is null. The -1
  // marks an item that belongs to no patient.
  const int patient =
      item->IsKindIn(kaCarriable::kPatientItems) ? GetCarriablePatient(item.get()) : -1;
  (*slot)->mCarriable = std::move(item);
  kaTutorial* tutorial = GetTutorial();
  if (patient >= 0 && tutorial->IsActive()) tutorial->OnPrescriptionShelved(mFloor, patient);
  return true;
}

// Moves items in slot order until the receiver is full, leaving out slots the nurse is queued to
// visit. With four items, slot 2 queued and two free places at the receiver, slots 0 and 1 move, 2
// is passed over and 3 ends the loop. When nothing moved, the pharmacist does not stir.
void kaActionPointPharmacy::TakeShelfFrom(kaActionPointPharmacy* receiver,
                                          kaActionPointPharmacy* other) {
  if (!receiver || !other || receiver == other) return;
  other->CreateCheckBoxes();
  bool moved = false;
  for (int i = 0; i < int(other->mShelf.size()); ++i) {
    std::unique_ptr<kaCarriable>& item = other->mShelf[size_t(i)]->mCarriable;
    if (!item) continue;
    // The nurse is on her way to it.
    const auto& pickups = other->mPickups;
    if (std::find(pickups.begin(), pickups.end(), i) != pickups.end()) continue;
    if (!receiver->ShelveItem(item)) break;
    moved = true;
  }
  if (!moved) return;
  kaObjectAnimation* pharmacist = receiver->mParts[kPharmacist].GetPicture();
  // If the pharmacist is already handing over, the animation goes on and does not jump back to its
  // start.
  const bool handingOver = receiver->mPharmacistAnimation == kPharmacistHandingOver && pharmacist &&
                           pharmacist->IsPlaying();
  if (!handingOver) receiver->StartPharmacist(kPharmacistHandingOver);
  receiver->mPharmacistAnimation = kPharmacistHandingOver;
}

void kaActionPointPharmacy::SetPartImage(int index, kaTextureEntry* texture) {
  kaObjectAnimation* part = mParts[index].GetPicture();
  if (!part || !texture) return;
  // The frame on show is read before the sheet is exchanged and set again after it, so a new image
  // does not change the state of the part.
  const int frame = part->GetCurrentFrame();
  part->SetSheet(texture, part->GetFrameCount(), part->GetColumns(), part->GetRows());
  part->SetFrame(frame);
  PlaceParts();
}

void kaActionPointPharmacy::SetHospitalImage(kaTextureEntry* texture) {
  SetPartImage(kHospitalPart, texture);
}

void kaActionPointPharmacy::SetSignImage(kaTextureEntry* texture) {
  SetPartImage(kFrontPart, texture);
}

// The counter is this point's own sprite and not one of the parts, so there is nothing to place
// afterwards.
void kaActionPointPharmacy::SetCounterImage(kaTextureEntry* texture) {
  if (!texture) return;
  const int frame = GetCurrentFrame();
  SetSheet(texture, GetFrameCount(), GetColumns(), GetRows());
  SetFrame(frame);
}

kaCarriableContainer* kaActionPointPharmacy::GetShelfSlot(int slot) const {
  return slot >= 0 && slot < int(mShelf.size()) ? mShelf[size_t(slot)].get() : nullptr;
}

kaObjectAnimation* kaActionPointPharmacy::GetShelfBox(int slot) const {
  return slot >= 0 && slot < int(mShelfBoxes.size()) ? mShelfBoxes[size_t(slot)].get() : nullptr;
}

// ---- placement and look -----------------------------------------------------

void kaActionPointPharmacy::PlaceParts() {
  for (kaLinkedPicture& part : mParts) {
    if (kaObjectAnimation* picture = part.GetPicture()) {
      // Offsets are subtracted: a counter at x 300 with a part offset of 40 puts the part at 260.
      picture->SetPosition(GetX() - part.GetOffsetX(), GetY() - part.GetOffsetY());
    }
  }
}

void kaActionPointPharmacy::PlaceShelf() {
  for (size_t i = 0; i < mShelf.size(); ++i) {
    // Slot i belongs to link point i, and its check box lies on the same spot. The loop indexes
    // both vectors with one counter, so they must have the same length.
    const LinkPoint& link = GetLinkPoint(int(i));
    mShelf[i]->SetPosition(GetX() - link.x, GetY() - link.y);
    mShelfBoxes[i]->SetPosition(GetX() - link.x, GetY() - link.y);
  }
}

// Parts and shelf hold positions of their own, so every way of moving the counter has to place
// them again, after the base class has stored the new position.
void kaActionPointPharmacy::SetPosition(const float floorPoint[2]) {
  kaActionPoint::SetPosition(floorPoint);
  PlaceParts();
  PlaceShelf();
}

void kaActionPointPharmacy::SetX(float x) {
  kaActionPoint::SetX(x);
  PlaceParts();
  PlaceShelf();
}

void kaActionPointPharmacy::SetY(float y) {
  kaActionPoint::SetY(y);
  PlaceParts();
  PlaceShelf();
}

// The shelf is left out on purpose of its state: a box's alpha tells whether it is ticked, and
// RenderCheckBoxes applies the counter's alpha while drawing.
void kaActionPointPharmacy::SetAlpha(float alpha) {
  kaActionPoint::SetAlpha(alpha);
  for (kaLinkedPicture& part : mParts) {
    if (kaObjectAnimation* picture = part.GetPicture()) picture->SetAlpha(alpha);
  }
}

void kaActionPointPharmacy::SetVisible(bool visible) {
  kaActionPoint::SetVisible(visible);
  for (kaLinkedPicture& part : mParts) {
    if (kaObjectAnimation* picture = part.GetPicture()) picture->SetVisible(visible);
  }
}

// Records the animation as well, since UpdatePharmacist looks at that number to find the end of a
// handover.
void kaActionPointPharmacy::StartPharmacist(int animation) {
  kaObjectAnimation* pharmacist = mParts[kPharmacist].GetPicture();
  if (!pharmacist) return;
  GetAnimationTable()->ApplyAnimation(animation, pharmacist);
  pharmacist->Play();
  mPharmacistAnimation = animation;
}

void kaActionPointPharmacy::RenderPart(int index, float dx, float dy) {
  if (kaObjectAnimation* picture = mParts[index].GetPicture()) picture->RenderAt(dx, dy);
}

// Drawn from back to front: the back and hospital parts, the counter itself, then the front part
// and the pharmacist over it.
void kaActionPointPharmacy::RenderAt(float dx, float dy) {
  if (!IsVisible()) return;
  RenderPart(kBackPart, dx, dy);
  RenderPart(kHospitalPart, dx, dy);
  kaActionPoint::RenderAt(dx, dy);
  RenderPart(kFrontPart, dx, dy);
  RenderPart(kPharmacist, dx, dy);
}

bool kaActionPointPharmacy::HitTest(float x, float y) {
  if (!IsVisible()) return false;
  if (kaObjectAnimation::HitTest(x, y)) return true;
  // The front part is not in this list, so a point that lies only on it does not hit the counter.
  for (int index : {kBackPart, kPharmacist, kHospitalPart}) {
    kaObjectAnimation* picture = mParts[index].GetPicture();
    if (picture && picture->HitTest(x, y)) return true;
  }
  return false;
}

// ---- frame step -------------------------------------------------------------

void kaActionPointPharmacy::UpdateToolbox() {
  if (mToolboxRequests <= 0) {
    mToolboxRequests = 0;
    return;
  }
  const kaNurse* nurse = GetNursePath()->GetNurse();
  // The request is kept and tried again at the next update, here as well as when a counter already
  // holds a toolbox.
  if (nurse && nurse->CarriesKind4()) return;
  // At most one toolbox is on its way, however many machines are broken.
  if (AnyCounterHolds(kaCarriable::kToolbox)) return;
  mProduction.push_back(std::make_unique<kaCarriable>(0, kaCarriable::kToolbox));
  // Each toolbox uses up one request. With two requests, the second waits until the first toolbox
  // is gone from the queue and the shelf and the nurse test above lets it through.
  --mToolboxRequests;
}

void kaActionPointPharmacy::UpdatePharmacist(float dt) {
  kaObjectAnimation* pharmacist = mParts[kPharmacist].GetPicture();
  if (!pharmacist) return;
  pharmacist->Update(dt);
  // The handover plays once and then gives way to the idle animation.
  if (mPharmacistAnimation == kPharmacistHandingOver && !pharmacist->IsPlaying()) {
    StartPharmacist(kPharmacistIdle);
  }
}

// Has two states. Without a search it idles or starts one for the front item; during a search it
// waits for the animation to end and then tries to shelve the item, again at each update while the
// shelf is full.
void kaActionPointPharmacy::UpdateProduction() {
  if (!mSearching) {
    if (mProduction.empty()) {
      PlayAnimation(kCounterIdle);
      return;
    }
    mSearching = true;
    PlayAnimation(kCounterSearching);
    const kaGame* game = FindGame();
    const float slider = std::clamp(game ? game->GetPharmacySlider() : 0.0f, 0.0f, 1.0f);
    // The whole search runs at the new rate, its first frame included.
    const float oldFrameTime = mFrameTime;
    // The slider scales the animation's rate from 0.8 at 0 over 1.65 at 0.5 to 2.5 at 1. This has
    // to follow PlayAnimation, as it is the search animation's rate that is scaled.
    SetFps(GetFps() * (slider * 1.7f + 0.8f));
    // The time left in the current frame shrinks or grows in proportion: if the frame time goes
    // from 0.1 to 0.04, a remaining 0.05 becomes 0.02. The test above avoids dividing by zero.
    if (oldFrameTime > 0.0f) mTimeLeft *= mFrameTime / oldFrameTime;
    GetSound()->PlaySound(mFindSound, L"Media\\Audio\\PrescriptionFind.ogg", false, true);
  }
  if (IsPlaying()) return;
  // A full shelf keeps the item at the front until a slot is free.
  if (mProduction.empty() || !ShelveItem(mProduction.front())) return;
  // ShelveItem has emptied the front pointer, and HoldsKind would dereference it, so the entry
  // must go at once.
  mProduction.pop_front();
  kaSound* sound = GetSound();
  sound->Release(mFindSound);
  sound->PlaySound(mNewSound, L"Media\\Audio\\PrescriptionNew.ogg", false, true);
  // Update plays the call when this has run down, so that it follows the sound of the new item.
  // Clearing mSearching lets the next update turn to the next item.
  mCallTimer = mTimeBetweenNewAndCall;
  mCallPending = true;
  mSearching = false;
}

void kaActionPointPharmacy::Update(float dt) {
  // Comes first, so a toolbox queued now can start its search within the same update.
  UpdateToolbox();
  kaActionPoint::Update(dt);
  UpdatePharmacist(dt);

  // Counted down before UpdateProduction runs, so a delay set there is not shortened by the step
  // that set it.
  mCallTimer = std::max(mCallTimer - dt, 0.0f);
  if (mCallPending && mCallTimer <= 0.0f) {
    mCallPending = false;
    const bool small =
        mLastShelvedKind == kaCarriable::kCoffee || mLastShelvedKind == kaCarriable::kToolbox;
    GetSound()->PlayRandom(mCallSound, L"Media\\Audio\\PrescriptionCall", small ? 3 : 5, false,
                           false);
  }
  UpdateProduction();
}

// ---- patients and the nurse -------------------------------------------------

bool kaActionPointPharmacy::SetLinkCount(int n) {
  if (!kaActionPoint::SetLinkCount(n)) return false;
  mShelfCount = n;
  // Before the shelf is made the new count is enough; CreateCheckBoxes will use it.
  if (!mShelfMade) return true;
  // A shelf made before keeps what it holds in the slots that remain.
  mShelf.resize(std::min(mShelf.size(), size_t(n)));
  mShelfBoxes.resize(mShelf.size());
  std::erase_if(mPickups, [n](int slot) { return slot >= n; });
  // Counted anew from the pickups that are left, as mShelfBoxCount is the number of queued shelf
  // slots, without the put-backs.
  mShelfBoxCount = int(
      std::count_if(mPickups.begin(), mPickups.end(), [](int slot) { return slot != kPutBack; }));
  FillShelf();
  return true;
}

// Clears a patient's items from the shelf and the queue. Coffee and toolboxes are not patient
// items and stay.
void kaActionPointPharmacy::OnPatientGone(int patientNumber) {
  auto ofPatient = [patientNumber](const kaCarriable* item) {
    return item && item->IsKindIn(kaCarriable::kPatientItems) &&
           GetCarriablePatient(item) == patientNumber;
  };
  for (auto& slot : mShelf) {
    if (ofPatient(slot->mCarriable.get())) slot->mCarriable.reset();
  }
  if (!mProduction.empty() && ofPatient(mProduction.front().get())) {
    // The front item is the one being searched for. Ending the search makes the next item start
    // one of its own; otherwise it would be shelved at the end of this one.
    mSearching = false;
    mProduction.pop_front();
  }
  std::erase_if(mProduction, [&](const auto& item) { return ofPatient(item.get()); });
}

void kaActionPointPharmacy::OnNurseArrived(kaNurse* nurse) {
  if (!nurse || mPickups.empty()) return;
  // Only looked at here: the entry stays in the queue until RemoveCheckBox pops it.
  const int entry = mPickups.front();
  if (entry == kPutBack) {
    // Stops at a full shelf: she keeps what does not fit.
    while (HasFreeSlot()) {
      // Taken only after a free slot was found, so ShelveItem does not turn it down and leave it
      // to be destroyed with this local pointer.
      std::unique_ptr<kaCarriable> item = nurse->TakeCarriableOfKind(kaCarriable::kReturnable);
      if (!item) break;
      ShelveItem(item);
      GetSound()->PlaySound(mPutBackSound, L"Media\\Audio\\PutBack.ogg", false, false);
    }
    return;
  }
  kaCarriableContainer* slot = GetShelfSlot(entry);
  // With full hands she leaves it; a coffee she drinks at once.
  if (slot && !slot->IsEmpty()) nurse->AddCarriable(slot->mCarriable);
}

// ---- check boxes ------------------------------------------------------------

void kaActionPointPharmacy::CreateCheckBoxes() {
  kaActionPoint::CreateCheckBoxes();
  // The shelf is made once; later calls from HasFreeSlot, ShelveItem or AddCheckBox reach only the
  // base method.
  if (mShelfMade) return;
  mShelfMade = true;
  FillShelf();
}

// Adds just the slots that are missing, so it serves both the first making and a later growth.
// Container and box are pushed together to keep the vectors parallel. A box begins at alpha 0,
// which AddCheckBox reads as not ticked.
void kaActionPointPharmacy::FillShelf() {
  kaTextureEntry* texture = GetTextureManager()->GetTexture(L"Media\\Textures\\checkboxes.dds");
  while (int(mShelf.size()) < mShelfCount) {
    auto box = std::make_unique<kaObjectAnimation>(texture, 0.0f, 0.0f, 1.0f, 3, 3, 1);
    box->SetFrame(1);
    box->SetAlpha(0.0f);
    box->SetScale(0.5f);
    mShelfBoxes.push_back(std::move(box));
    mShelf.push_back(std::make_unique<kaCarriableContainer>());
    mShelf.back()->mHighlight = true;
  }
  PlaceShelf();
}

bool kaActionPointPharmacy::AddCheckBox(float x, float y) {
  CreateCheckBoxes();
  // Two limits apply: the base class's capacity for its own boxes, and one queued box per shelf
  // slot.
  if (mCheckBoxCount >= mCheckBoxCapacity || mShelfBoxCount >= mShelfCount) return false;
  int slot = kPutBack;
  for (int i = 0; i < int(mShelf.size()); ++i) {
    if (mShelf[size_t(i)]->HitTest(x, y)) {
      slot = i;
      break;
    }
  }
  // A click that hits no slot means putting things back and uses a base check box. If the base
  // refuses it, nothing is queued, so each put-back in mPickups has its box.
  if (slot == kPutBack) {
    if (!kaActionPoint::AddCheckBox(x, y)) return false;
  } else {
    kaObjectAnimation* box = mShelfBoxes[size_t(slot)].get();
    // A box still showing means the slot is queued already (also before its
    // fade-in has taken a step).
    if (box->GetAlpha() > 0.0f ||
        std::find(mPickups.begin(), mPickups.end(), slot) != mPickups.end()) {
      return false;
    }
    box->SetFade(std::make_unique<kaFadeLinear>(1.0f, BoxFadeSpeed(L"CheckBoxFadeInSpeed")));
    // Counts shelf entries only; RemoveCheckBox and SetLinkCount keep the same count.
    ++mShelfBoxCount;
  }
  mPickups.push_back(slot);
  return true;
}

// Takes off the oldest entry. A put-back goes to the base class, whose box it used; a slot entry
// fades its own box out. Until that fade reaches 0, AddCheckBox refuses the slot.
void kaActionPointPharmacy::RemoveCheckBox() {
  if (mPickups.empty()) return;
  const int entry = mPickups.front();
  mPickups.pop_front();
  if (entry == kPutBack) {
    kaActionPoint::RemoveCheckBox();
    return;
  }
  --mShelfBoxCount;
  kaObjectAnimation* box = GetShelfBox(entry);
  if (box && box->GetAlpha() > 0.0f) {
    box->SetFade(std::make_unique<kaFadeLinear>(0.0f, BoxFadeSpeed(L"CheckBoxFadeOutSpeed")));
  }
}

void kaActionPointPharmacy::UpdateCheckBoxes(float dt) {
  kaActionPoint::UpdateCheckBoxes(dt);
  for (auto& box : mShelfBoxes) box->Update(dt);
  for (auto& slot : mShelf) slot->Update(dt);
}

void kaActionPointPharmacy::RenderCheckBoxes(float dx, float dy) {
  kaActionPoint::RenderCheckBoxes(dx, dy);
  const float alpha = GetAlpha();
  for (size_t i = 0; i < mShelf.size(); ++i) {
    kaCarriableContainer* slot = mShelf[i].get();
    const float slotAlpha = slot->GetAlpha();
    // The counter's alpha is lent for the draw and the slot's own put back afterwards, so the
    // state of a fade is not disturbed.
    slot->SetAlpha(alpha);
    slot->RenderAt(dx, dy);
    slot->SetAlpha(slotAlpha);
    kaObjectAnimation* box = mShelfBoxes[i].get();
    const float boxAlpha = box->GetAlpha();
    // A box's own alpha only decides whether it is drawn at all; once above 0, it is drawn with
    // the counter's alpha.
    if (!(boxAlpha > 0.0f)) continue;
    box->SetAlpha(alpha);
    box->RenderAt(dx, dy);
    box->SetAlpha(boxAlpha);
  }
}

void kaActionPointPharmacy::Reset() {
  StopSounds();
  mToolboxRequests = 0;
  for (auto& slot : mShelf) {
    const kaCarriable* item = slot->mCarriable.get();
    // Patients' items stay on the shelf; only toolboxes and coffee are taken away, in line with
    // the requests set to 0 above.
    if (item && item->IsKindIn(kaCarriable::kToolbox | kaCarriable::kCoffee))
      slot->mCarriable.reset();
  }
}

void kaActionPointPharmacy::StopSounds() {
  kaActionPoint::StopSounds();
  kaSound* sound = GetSound();
  for (unsigned int* handle : {&mNewSound, &mCallSound, &mFindSound, &mPutBackSound}) {
    sound->Release(*handle);
  }
}
