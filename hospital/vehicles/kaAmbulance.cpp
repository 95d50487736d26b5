/*
 * Moves one ambulance round a cycle of away, arriving, parked and leaving. Arrive and Depart only
 * begin a change of state; Update carries it through, one frame at a time, as the drive and then
 * the door animation end. The state and the current animation slot work as a pair, because the
 * slot tells which half of an arrival or departure is under way. Loading fills the path and the
 * animations but does not move the ambulance; Reset puts it at the start point.
 */
#include "vehicles/kaAmbulance.h"

#include <cmath>

#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "hgeSprite.h"
#include "patients/kaPatient.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObjectAnimation.h"
#include "vehicles/kaStretcher.h"
#include "vehicles/kaTransportInfo.h"

namespace {
// Made on first use, deleted by DeleteAmbulance (the session).
kaAmbulance* gAmbulance = nullptr;

// Guards the two path getters; DriveTo indexes the path directly.
int PathIndex(int index) { return index >= 0 && index < kaAmbulance::kPathPoints ? index : 0; }
float Tuning(const wchar_t* key) { return GetGlobalFloat(L"kaAmbulance", key); }

std::unique_ptr<kaObjectAnimation> MakeAnimation(const kaTransportAnimation& line, float x,
                                                 float y) {
  kaTextureEntry* texture = GetTextureManager()->GetTexture(L"Media\\Textures\\" + line.file);
  auto animation = std::make_unique<kaObjectAnimation>(texture, x, y, line.fps, line.frameCount,
                                                       line.columns, line.rows);
  animation->SetSequence(line.frames);
  animation->SetSequenceIndex(0);
  // Mirrors left to right only; the last argument leaves the hot spot unflipped.
  if (line.flip && animation->GetSprite()) animation->GetSprite()->SetFlip(true, false, false);
  // It stands on its lower part.
  animation->SetPivot(0.5f, 0.8f);
  animation->SetFrame(0);
  animation->Play();
  return animation;
}

// A missing animation counts as finished, so no state waits for it forever.
bool Stopped(const kaObjectAnimation* animation) { return !animation || !animation->IsPlaying(); }
}  // namespace

// Defined here rather than in the header, where the classes held by unique_ptr are only declared
// and could not be deleted.
kaAmbulance::kaAmbulance() = default;
kaAmbulance::~kaAmbulance() = default;

bool kaAmbulance::LoadTransportInfo(const char* buffer) {
  const bool read =
      ForEachTransportEntry(buffer, [this](const std::wstring& name, const wchar_t* text) {
        if (name == L"ambulancePath") {
          ReadPathPoint(text, mPath, kPathPoints);
        } else if (name == L"ambulanceAnimation") {
          kaTransportAnimation line;
          if (ReadTransportAnimation(text, kSlots, line)) {
            mAnimations[line.slot] = MakeAnimation(line, GetX(), GetY());
          }
        }
      });
  // Its states wait for the doors.
  return read && mAnimations[kDoors];
}

float kaAmbulance::GetPathX(int index) const { return mPath[PathIndex(index)][0]; }
float kaAmbulance::GetPathY(int index) const { return mPath[PathIndex(index)][1]; }

kaObjectAnimation* kaAmbulance::GetAnimation(int slot) const {
  return slot >= 0 && slot < kSlots ? mAnimations[slot].get() : nullptr;
}

void kaAmbulance::SetPatient(std::unique_ptr<kaPatient> patient) { mPatient = std::move(patient); }

// The move leaves the member null, so a second call returns null.
std::unique_ptr<kaPatient> kaAmbulance::TakePatient() { return std::move(mPatient); }

// Replaces any earlier drive and uses the same fade at both ends. The point must be a valid path
// index.
void kaAmbulance::DriveTo(int point, float fade) {
  mMovement = std::make_unique<kaMovementFade>(mPath[point][0], mPath[point][1],
                                               Tuning(L"AmbulanceSpeed"), fade, fade);
  mMovement->Attach(this);
}

void kaAmbulance::Arrive() {
  // A call in any other state is ignored, so a drive, a stop at the bay or a departure is not
  // restarted.
  if (mState != kAway) return;
  DriveTo(1, Tuning(L"AmbulanceEnterMoveFade"));
  mState = kArriving;
  GetSound()->PlaySound(mArriveSound, L"Media\\Audio\\AmbulanceArrive.ogg", false, false);
}

void kaAmbulance::Depart() {
  if (mState != kParked) return;
  // The highlighted slot may be showing, and the leaving state recognises its door phase by this
  // slot.
  mCurrent = kDoors;
  if (kaObjectAnimation* doors = mAnimations[kDoors].get()) {
    doors->Stop();
    doors->SetFlags(kaObjectAnimation::kBackwardOnce);
    doors->Play();
  }
  mState = kLeaving;
  GetSound()->PlaySound(mDoorCloseSound, L"Media\\Audio\\AmbulanceDoorClose.ogg", false, false);
}

void kaAmbulance::Reset() {
  StopSounds();
  // A drive under way would pull it back to the bay.
  mMovement.reset();
  SetPosition(mPath[0][0], mPath[0][1]);
  mState = kAway;
  if (kaObjectAnimation* doors = mAnimations[kDoors].get()) {
    doors->Stop();
    doors->SetFrame(0);
  }
  mCurrent = kDriving;
  // Must come before the Update below: in the away state a patient still aboard would start a new
  // arrival at once.
  mPatient.reset();
  Update(0.0f);
}

void kaAmbulance::StopSounds() {
  kaSound* sound = GetSound();
  for (unsigned int* handle :
       {&mArriveSound, &mLeaveSound, &mDoorOpenSound, &mDoorCloseSound, &mBrakeSound}) {
    // Handles that are still zero are skipped.
    if (*handle) sound->Release(*handle);
  }
}

void kaAmbulance::Update(float dt) {
  // The movement goes first so that the animation is placed at this frame's position, not the last
  // one's.
  if (mMovement) mMovement->Update(dt);
  if (kaObjectAnimation* animation = Current()) {
    animation->SetPosition(GetX(), GetY());
    animation->Update(dt);
  }
  // Taken before the switch, so a drive started below counts from the next frame on.
  const bool driving = mMovement && !mMovement->IsDone();
  switch (mState) {
    case kParked:
      mCurrent = mHighlight ? kHighlighted : kDoors;
      break;
    case kLeaving:
      if (driving) break;
      // Leaving has two phases: the doors slot while they close, then the driving slot. The
      // finished drive from the arrival does not count as driving, so the doors are checked
      // straight away.
      if (mCurrent == kDoors && Stopped(mAnimations[kDoors].get())) {
        DriveTo(2, Tuning(L"AmbulanceLeaveMoveFade"));
        mCurrent = kDriving;
        GetSound()->PlaySound(mLeaveSound, L"Media\\Audio\\AmbulanceLeave.ogg", false, true);
      } else if (mCurrent == kDriving) {
        // Once out of view it jumps from path point 2 back to point 0, ready for the next arrival.
        mState = kAway;
        mMovement.reset();
        SetPosition(mPath[0][0], mPath[0][1]);
      }
      break;
    case kArriving:
      if (driving) {
        const float dx = mMovement->GetDestinationX() - GetX();
        const float dy = mMovement->GetDestinationY() - GetY();
        // Checked on every frame of the drive in, and an equal distance counts: with a setting of
        // 50, a remaining 30 across and 40 down give exactly 50.
        if (std::sqrt(dx * dx + dy * dy) <= Tuning(L"AmbulanceBrakeDistance")) {
          GetSound()->PlaySound(mBrakeSound, L"Media\\Audio\\AmbulanceBrake.ogg", false, true);
        }
      } else if (mCurrent != kDoors) {
        if (kaObjectAnimation* doors = mAnimations[kDoors].get()) {
          doors->Stop();
          doors->SetFlags(kaObjectAnimation::kForwardOnce);
          doors->Play();
        }
        // Marks the doors as started. Without it they would start afresh on every frame and the
        // ambulance would never become parked.
        mCurrent = kDoors;
        GetSound()->PlaySound(mDoorOpenSound, L"Media\\Audio\\AmbulanceDoorOpen.ogg", false, true);
      } else if (Stopped(mAnimations[kDoors].get())) {
        mState = kParked;
        // Without a stretcher spot nobody could take the patient off the
        // stretcher: it stays in the ambulance.
        kaStretcher* stretcher = GetStretcher();
        // Ownership passes to the stretcher. A patient kept aboard through the next departure
        // makes the away state drive in again.
        if (mPatient && stretcher->GetActionPoint()) stretcher->LoadPatient(std::move(mPatient));
      }
      break;
    case kAway:
      if (mPatient) Arrive();
      break;
    default:
      break;
  }
  // An animation just switched to stands where the ambulance is.
  if (kaObjectAnimation* animation = Current()) animation->SetPosition(GetX(), GetY());
}

void kaAmbulance::RenderAt(float dx, float dy) {
  kaObjectAnimation* animation = Current();
  if (!animation || !IsVisible()) return;
  // Placed again here because the ambulance may have been moved since the last Update.
  animation->SetPosition(GetX(), GetY());
  RenderAtAlpha(animation, GetAlpha(), dx, dy);
}

bool kaAmbulance::HitTest(float x, float y) {
  kaObjectAnimation* animation = Current();
  if (!animation) return false;
  animation->SetPosition(GetX(), GetY());
  return animation->HitTest(x, y);
}

float kaAmbulance::GetSortKeyY() const {
  const kaObjectAnimation* animation = Current();
  if (!animation) return GetY();
  // Sorts by a line somewhat below its position: at y 300 with a frame 200 high and scale 1, the
  // key is 330.
  return GetY() + 0.15f * animation->GetFrameHeight() * animation->GetScaleY();
}

kaAmbulance* GetAmbulance() {
  if (!gAmbulance) gAmbulance = new kaAmbulance();
  return gAmbulance;
}

// Unlike GetAmbulance this never creates one, so callers must expect null.
kaAmbulance* FindAmbulance() { return gAmbulance; }

void DeleteAmbulance() {
  kaAmbulance* ambulance = gAmbulance;
  // Cleared before the delete, so that FindAmbulance gives null while the destructor runs.
  gAmbulance = nullptr;
  delete ambulance;
}
