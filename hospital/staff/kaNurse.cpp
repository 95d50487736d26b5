/*
 * Runs the nurse as one figure index that selects her body animation, its tinted overlay and the
 * order her hands are drawn in. StartWalk and StartPose set that index, and Update returns it to
 * standing once neither a walk nor a pose is active. Update also ends finished poses, runs down
 * the coffee time and lays the ghost trail. Drawing goes through RenderFigure for ghosts and nurse
 * alike, sharing the same animations and hand holders. The animation lines should be loaded before
 * she is drawn, since an index without one has no body to show.
 */
#include "staff/kaNurse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "actionpoints/kaCallback.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "particles/kaPyroParticles.h"
#include "pathfinding/kaPathFinder.h"
#include "staff/kaAnimationLine.h"

namespace {

const wchar_t kSection[] = L"kaNurse";
const wchar_t kCoffeeSound[] = L"Media\\Audio\\CoffeeDrink.ogg";

bool IsIndex(int index) { return index >= 0 && index < kaNurse::kAnimationCount; }

// The overlay's sheet: the name up to its last "." (the whole name when it
// has none) followed by "_gray.dds".
std::wstring GrayTwin(const std::wstring& texture) {
  const size_t dot = texture.rfind(L'.');
  const size_t folder = texture.find_last_of(L"/\\");
  // A dot in a folder name is no extension: "v1.2\body" becomes "v1.2\body_gray.dds", while
  // "body.dds" becomes "body_gray.dds".
  const bool hasExtension =
      dot != std::wstring::npos && (folder == std::wstring::npos || dot > folder);
  return (hasExtension ? texture.substr(0, dot) : texture) + L"_gray.dds";
}

uint32_t ColourByte(float value) {
  // The comparison is false for NaN, which therefore ends up as 0 instead of reaching lround.
  const float clamped = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
  return uint32_t(std::lround(clamped * 255.0f));
}

}  // namespace

kaNurse::kaNurse(float x, float y)
    : mHandEffect(std::make_unique<kaPyroParticles>(L"Media\\Particles\\LumraSparks.pyro")),
      mSpeed(GetGlobalFloat(kSection, L"NurseSpeed") * GetScreenScale()),
      mSpeedTimeout(GetGlobalFloat(kSection, L"NurseSpeedIncreaseTimeout")),
      mSpeedMultiplier(GetGlobalFloat(kSection, L"NurseSpeedIncreaseMultiplier")),
      mTrailStartAlpha(GetGlobalFloat(kSection, L"NurseTrailStartAlpha")),
      mTrailLifeTime(GetGlobalFloat(kSection, L"NurseTrailLifeTime")),
      mTrailUpdateTime(GetGlobalFloat(kSection, L"NurseTrailUpdateTime")) {
  SetPosition(x, y);
  mTrailTimer = mTrailUpdateTime;
  // At least two holders must exist, because WalkingIndex and RenderFigure use slots 0 and 1
  // without checking the size.
  const int limit = std::clamp(GetGlobalInt(kSection, L"mCarryLimit"), kDrawnHands, kMaxCarryLimit);
  for (int i = 0; i < limit; ++i) mHands.push_back(std::make_unique<kaCarriableContainer>());
}

kaNurse::~kaNurse() { GetSound()->Release(mCoffeeSound); }

// ---- loading ----------------------------------------------------------------

bool kaNurse::LoadNurseInfo() {
  // The result tells only about reading the file. A line that ApplyAnimationLine refuses is passed
  // over and leaves its index as it was, and a later line with the same index replaces an earlier
  // one.
  return ForEachXmlEntry(L"NurseInfo", std::wstring(L"Media\\nurseInfo.xml"),
                         [this](const wchar_t* name, const wchar_t* text) {
                           if (std::wstring(name) == L"nurseAnimation") ApplyAnimationLine(text);
                         });
}

bool kaNurse::LoadNurseInfo(const char* buffer, size_t size) {
  if (!buffer) return false;
  return ForEachXmlEntry(L"NurseInfo", buffer, size,
                         [this](const wchar_t* name, const wchar_t* text) {
                           if (std::wstring(name) == L"nurseAnimation") ApplyAnimationLine(text);
                         });
}

bool kaNurse::ApplyAnimationLine(const wchar_t* text) {
  kaAnimationLine line;
  if (!line.Parse(text) || !IsIndex(line.index)) return false;
  std::unique_ptr<kaObjectAnimation> body = line.Build();
  body->SetPivot(0.5f, 0.8f);
  body->SetFrame(0);
  body->Play();

  // The overlay starts as a copy of the prepared body and then gets its own sheet. It stays
  // stopped because RenderFigure sets its frame from the body at each draw, which keeps the two in
  // step.
  auto overlay = std::make_unique<kaObjectAnimation>(*body);
  overlay->SetSheet(GetTextureManager()->GetTexture(L"Media\\Textures\\" + GrayTwin(line.texture)),
                    line.frameCount, line.columns, line.rows);
  overlay->Stop();

  mBody[line.index] = std::move(body);
  mOverlay[line.index] = std::move(overlay);
  return true;
}

kaObjectAnimation* kaNurse::GetBodyAnimation(int index) const {
  return IsIndex(index) ? mBody[index].get() : nullptr;
}

kaObjectAnimation* kaNurse::GetOverlay(int index) const {
  return IsIndex(index) ? mOverlay[index].get() : nullptr;
}

// ---- walking ----------------------------------------------------------------

int kaNurse::WalkingIndex(bool down, bool right) const {
  // With only slot 1 full, c is 2, so walking down and to the right gives 8 + 2 + 1 = 11.
  const int c = (mHands[0]->IsEmpty() ? 0 : 1) + (mHands[1]->IsEmpty() ? 0 : 2);
  return 4 * c + (down ? 2 : 0) + (right ? 1 : 0);
}

void kaNurse::StartWalk(std::unique_ptr<kaMovement> movement) {
  mMovement = std::move(movement);
  if (!mMovement) return;
  const hgeVector turned =
      DeflectPoint(GetX(), GetY(), mMovement->GetDestinationX(), mMovement->GetDestinationY());
  mMovement->SetDestination(turned.x, turned.y);
  mMovement->Attach(this);
  // The direction comes from the turned destination, and an equal coordinate counts as up or left.
  // The index is fixed for the whole segment, so an item gained or lost on the way does not change
  // the walking figure.
  mFigure.index = WalkingIndex(GetY() < turned.y, GetX() < turned.x);
}

// ---- carrying ---------------------------------------------------------------

bool kaNurse::AddCarriable(std::unique_ptr<kaCarriable>& item) {
  if (!item) return false;
  // Coffee is handled before the search for a free hand, so she can drink it with both hands full.
  if (item->GetKind() == kaCarriable::kCoffee) {
    // A second coffee starts the boost again; it does not add up.
    mCoffeeTimeLeft = mSpeedTimeout;
    GetSound()->PlaySound(mCoffeeSound, kCoffeeSound, false, false);
    item.reset();
    return true;
  }
  for (auto& hand : mHands) {
    if (!hand->IsEmpty()) continue;
    hand->mCarriable = std::move(item);
    return true;
  }
  return false;
}

bool kaNurse::RemoveCarriableIf(int id) {
  for (auto& hand : mHands) {
    // Only the id is compared, so an item of any kind can be the one deleted.
    if (hand->IsEmpty() || !hand->mCarriable->Matches(id)) continue;
    hand->mCarriable.reset();
    return true;
  }
  return false;
}

std::unique_ptr<kaCarriable> kaNurse::TakeCarriableFor(int id, int patientNumber) {
  for (auto& hand : mHands) {
    const kaCarriable* item = hand->mCarriable.get();
    // The kind test matters because GetCarriablePatient gives -1 for other items, which would
    // otherwise match a patient number of -1.
    if (!item || !item->IsKindIn(kaCarriable::kPatientItems) || !item->Matches(id)) continue;
    if (GetCarriablePatient(item) != patientNumber) continue;
    // Moving the pointer out leaves this hand empty; items in later hands keep their slots.
    return std::move(hand->mCarriable);
  }
  return nullptr;
}

std::unique_ptr<kaCarriable> kaNurse::TakeCarriableOfKind(int mask) {
  for (auto& hand : mHands) {
    if (hand->IsEmpty() || !hand->mCarriable->IsKindIn(mask)) continue;
    return std::move(hand->mCarriable);
  }
  return nullptr;
}

void kaNurse::DropItemsForPatient(int patientNumber) {
  // There is no early exit, as several hands may hold items for the same patient.
  for (auto& hand : mHands) {
    const kaCarriable* item = hand->mCarriable.get();
    if (item && item->IsKindIn(kaCarriable::kPatientItems) &&
        GetCarriablePatient(item) == patientNumber) {
      hand->mCarriable.reset();
    }
  }
}

bool kaNurse::CarriesKind4() const {
  return std::any_of(mHands.begin(), mHands.end(), [](const auto& hand) {
    return !hand->IsEmpty() && hand->mCarriable->GetKind() == kaCarriable::kToolbox;
  });
}

bool kaNurse::HasFreeHand() const {
  return std::any_of(mHands.begin(), mHands.end(),
                     [](const auto& hand) { return hand->IsEmpty(); });
}

int kaNurse::GetCarriedCount() const {
  return int(std::count_if(mHands.begin(), mHands.end(),
                           [](const auto& hand) { return !hand->IsEmpty(); }));
}

kaCarriableContainer* kaNurse::GetHand(int slot) const {
  return slot >= 0 && slot < GetCarryLimit() ? mHands[size_t(slot)].get() : nullptr;
}

void kaNurse::ClearHands() {
  for (auto& hand : mHands) hand->mCarriable.reset();
}

// ---- poses ------------------------------------------------------------------

void kaNurse::StartPose(const kaMovable* point, int leftIndex, int flags, kaCallback* callback) {
  const float pointX = point ? point->GetX() : GetX();
  // Relies on each right-facing index following its left-facing one, as 17 follows 16. At x 300
  // with the point at 200 she faces left; with equal x, or no point, she faces right.
  mFigure.index = GetX() > pointX ? leftIndex : leftIndex + 1;
  mPoseRunning = true;
  mPoseCallback = callback;
  if (kaObjectAnimation* animation = mBody[mFigure.index].get()) {
    animation->SetFlags(flags);
    animation->Play();
  }
}

void kaNurse::PlayActionPose(const kaMovable* point, kaCallback* callback) {
  // Playing once is what ends the pose, since Update takes a stopped animation as its finish.
  StartPose(point, kActionLeft, kaObjectAnimation::kForwardOnce, callback);
}

// Only the action pose reports its end; an old callback must not be told.
void kaNurse::PlayHandPose(const kaMovable* point) {
  StartPose(point, kHandLeft, kaObjectAnimation::kForwardLoop, nullptr);
}

void kaNurse::EndPose() {
  mPoseRunning = false;
  mPoseCallback = nullptr;
}

// ---- frame step -------------------------------------------------------------

void kaNurse::Update(float dt) {
  // Moving comes first, so a walk that finishes in this step already shows the standing figure.
  if (mMovement) mMovement->Update(dt);

  if (!IsWalking() && !mPoseRunning) {
    mFigure.index = kStanding;
    if (kaObjectAnimation* standing = mBody[kStanding].get()) {
      if (GetCarriedCount() == 0) {
        // Started once, so the idle loop runs instead of restarting.
        if (!standing->IsPlaying()) standing->Play();
      } else {
        // With something in her hands the idle loop is held at frame 0, beneath items drawn at
        // fixed offsets.
        standing->Stop();
        standing->SetFrame(0);
      }
    }
  }

  kaObjectAnimation* current = mBody[mFigure.index].get();
  if (current) current->Update(dt);

  UpdateHandEffect();

  // A missing animation counts as finished, so a pose without a picture still ends here and its
  // callback is still told.
  if (mPoseRunning && !(current && current->IsPlaying())) {
    kaCallback* callback = mPoseCallback;
    mPoseRunning = false;
    mPoseCallback = nullptr;
    // Told last: the callback may start the next pose.
    if (callback) callback->OnActionDone(this);
  }

  // Reduced before the trail is stepped, so the step in which the boost runs out adds no ghost.
  mCoffeeTimeLeft = std::max(mCoffeeTimeLeft - dt, 0.0f);
  UpdateTrail(dt);
  mHandEffect->Update(dt);
}

void kaNurse::UpdateHandEffect() {
  kaObjectAnimation* hand = mBody[kHandLeft].get();
  // Frame 3 can last for several steps. The armed flag allows one burst per visit and is set again
  // once the figure leaves that frame, so each round of the loop sparks once.
  const bool atSparkFrame = mFigure.index == kHandLeft && hand && hand->GetCurrentFrame() == 3;
  if (!atSparkFrame) {
    mHandEffectArmed = true;
    return;
  }
  if (!mHandEffectArmed) return;
  mHandEffectArmed = false;
  const float s = GetScreenScale();
  // The first term leads from the pivot to the middle of the picture, and the rest is a
  // screen-scaled offset to the left and, below, upwards. With the pivot at (0.5, 0.8) the middle
  // lies 0.3 of the height above her position.
  const float x =
      GetX() + (0.5f - hand->GetPivotX()) * hand->GetFrameWidth() * hand->GetScaleX() - 18.72f * s;
  const float y =
      GetY() + (0.5f - hand->GetPivotY()) * hand->GetFrameHeight() * hand->GetScaleY() - 24.64f * s;
  mHandEffect->FireAt(L"LumraSparks", 0.0f, 0.0f, 0.0f, x, y);
}

void kaNurse::UpdateTrail(float dt) {
  // Ghosts age before the coffee and walking checks, so the trail still fades out after the boost
  // ends or she stops.
  for (Figure& ghost : mTrail) ghost.timeLeft -= dt;
  mTrail.erase(std::remove_if(mTrail.begin(), mTrail.end(),
                              [](const Figure& ghost) { return ghost.timeLeft <= 0.0f; }),
               mTrail.end());
  if (!(mCoffeeTimeLeft > 0.0f)) {
    mTrailTimer = mTrailUpdateTime;
    return;
  }
  if (!IsWalking()) return;
  mTrailTimer -= dt;
  if (mTrailTimer > 0.0f) return;
  // Adding the interval, not resetting to it, keeps the overshoot: with an interval of 0.1, a
  // timer at 0.02 and a step of 0.05, the timer goes to -0.03 and then 0.07. One call adds at most
  // one ghost.
  mTrailTimer += mTrailUpdateTime;
  const kaObjectAnimation* current = mBody[mFigure.index].get();
  Figure ghost;
  ghost.index = mFigure.index;
  ghost.frame = current ? current->GetCurrentFrame() : 0;
  ghost.x = GetX();
  ghost.y = GetY();
  ghost.timeLeft = mTrailLifeTime;
  mTrail.push_back(ghost);
}

void kaNurse::SetFloor(int floor) {
  // The ghosts hold positions taken on the floor she is leaving.
  if (floor != mFloor) mTrail.clear();
  mFloor = floor;
}

void kaNurse::Reset() {
  ClearHands();
  mMovement.reset();
  mCoffeeTimeLeft = 0.0f;
  // The callback is dropped without being told that the action is done.
  EndPose();
  mTrail.clear();
  // With movement and pose already gone, a step of zero time puts her in the standing figure at
  // once instead of at the next frame.
  Update(0.0f);
}

// ---- colour -----------------------------------------------------------------

int kaNurse::PackColor(float r, float g, float b, float a) {
  const uint32_t argb =
      ColourByte(a) << 24 | ColourByte(r) << 16 | ColourByte(g) << 8 | ColourByte(b);
  // The default colour packs to 0xFF98FFFF, which is stored as the negative number -6750209.
  return int32_t(argb);
}

void kaNurse::SetColor(float r, float g, float b, float a) {
  mColor[0] = r;
  mColor[1] = g;
  mColor[2] = b;
  mColor[3] = a;
  GetProfileStore()->SetInt(L"nurseColor", PackColor(r, g, b, a));
}

// ---- drawing ----------------------------------------------------------------

std::vector<kaNurse::DrawStep> kaNurse::GetDrawSteps(int index) {
  const DrawStep body{-1, 0.0f, 0.0f};
  if (index == kActionLeft || index == kActionRight) return {body};
  if (index == kStanding) return {body, {0, -20.0f, -45.0f}, {1, 20.0f, -45.0f}};
  // The remainder is 2 down + right, whatever she carries. Walking up, one hand is drawn before
  // the body and so lies behind it; walking down, both lie in front. The hand poses 18 and 19
  // leave 2 and 3 and share the downward orders.
  switch (index % 4) {
    case 0:
      return {{0, 0.0f, -60.0f}, body, {1, -20.0f, -60.0f}};
    case 1:
      return {{1, 0.0f, -60.0f}, body, {0, 20.0f, -60.0f}};
    case 2:
      return {body, {0, -20.0f, -60.0f}, {1, 0.0f, -60.0f}};
    default:
      return {body, {1, 20.0f, -60.0f}, {0, 0.0f, -60.0f}};
  }
}

void kaNurse::RenderFigure(const Figure& figure, float dx, float dy) {
  if (!IsIndex(figure.index)) return;
  const float s = GetScreenScale();
  for (const DrawStep& step : GetDrawSteps(figure.index)) {
    if (step.slot >= 0) {
      kaCarriableContainer* hand = mHands[size_t(step.slot)].get();
      // Ghosts use the same holders as the nurse, so they show what she carries now, not what she
      // held when the ghost was laid.
      if (hand->IsEmpty()) continue;
      const float oldAlpha = hand->GetAlpha();
      // The position is not put back. RenderAt draws the current figure last, so a filled drawn
      // hand is left at her own place, not a ghost's.
      hand->SetPosition(figure.x + step.dx * s, figure.y + step.dy * s);
      hand->SetAlpha(figure.alpha);
      hand->RenderAt(dx, dy);
      hand->SetAlpha(oldAlpha);
      continue;
    }
    kaObjectAnimation* body = mBody[figure.index].get();
    if (!body) continue;
    // Saved because a ghost may borrow the very animation that Update is advancing; without the
    // restore its playback would jump to the ghost's frame.
    const int oldFrame = body->GetCurrentFrame();
    const float oldAlpha = body->GetAlpha();
    body->SetFrame(figure.frame);
    body->SetAlpha(figure.alpha);
    body->RenderAt(figure.x + dx, figure.y + dy);
    if (kaObjectAnimation* overlay = mOverlay[figure.index].get()) {
      const int overlayFrame = overlay->GetCurrentFrame();
      // The alpha byte is left at 0 and the opacity is set separately from the figure, so the
      // alpha in mColor plays no part in drawing.
      const uint32_t rgb =
          ColourByte(mColor[0]) << 16 | ColourByte(mColor[1]) << 8 | ColourByte(mColor[2]);
      overlay->GetSprite()->SetColor(rgb);
      overlay->SetAlpha(figure.alpha);
      overlay->SetFrame(figure.frame);
      overlay->RenderAt(figure.x + dx, figure.y + dy);
      overlay->SetFrame(overlayFrame);
    }
    body->SetAlpha(oldAlpha);
    body->SetFrame(oldFrame);
  }
}

void kaNurse::RenderAt(float dx, float dy) {
  if (!mVisible) return;
  mHandEffect->RenderAt(dx, dy);
  for (const Figure& ghost : mTrail) {
    // Guards the division below against a life time of zero.
    if (!(mTrailLifeTime > 0.0f)) break;
    Figure faded = ghost;
    // With a life time of 0.5, 0.25 left, a start alpha of 0.6 and her own alpha at 1, the ghost
    // is drawn at 0.3.
    faded.alpha = mAlpha * (ghost.timeLeft / mTrailLifeTime) * mTrailStartAlpha;
    RenderFigure(faded, dx, dy);
  }
  Figure current = mFigure;
  const kaObjectAnimation* body = mBody[mFigure.index].get();
  current.frame = body ? body->GetCurrentFrame() : 0;
  current.x = GetX();
  current.y = GetY();
  current.alpha = mAlpha;
  RenderFigure(current, dx, dy);
}
