/*
 * Runs a helicopter as a small state machine. Land and TakeOff only start things: they set the
 * state, the animation and the sound, and Land also sets the flight. Update then moves the flight
 * and the animation on and changes state when one of them has ended. Path points and animation ids
 * are members filled by LoadTransportInfo, so it has to run before Reset, Land or TakeOff can use
 * the file's values.
 */
#include "vehicles/kaHelicopter.h"

#include "assets/kaAnimationTable.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaTokenReader.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObjectAnimation.h"
#include "vehicles/kaTransportInfo.h"

namespace {
// Made on first use, deleted by DeleteHelicopter (the session).
kaHelicopter* gHelicopter = nullptr;

// An index outside 0..2 falls back to point 0, so a bad index never reads or flies outside mPath.
int PathIndex(int index) { return index >= 0 && index < kaHelicopter::kPathPoints ? index : 0; }
float Tuning(const wchar_t* key) { return GetGlobalFloat(L"kaHelicopter", key); }
// A missing animation counts as finished, so a take-off or landing still runs to its end when no
// animation could be created.
bool Stopped(const kaObjectAnimation* animation) { return !animation || !animation->IsPlaying(); }
}  // namespace

kaHelicopter::kaHelicopter() = default;
kaHelicopter::~kaHelicopter() = default;

bool kaHelicopter::LoadTransportInfo(const char* buffer) {
  return ForEachTransportEntry(buffer, [this](const std::wstring& name, const wchar_t* text) {
    if (name == L"helicopterPath") {
      ReadPathPoint(text, mPath, kPathPoints);
    } else if (name == L"HelicopterIds") {
      kaTokenReader reader(text);
      int ids[kAnimations];
      // All three ids go into a local array first; a line with fewer leaves the ids already held
      // untouched, and the return skips just this entry.
      for (int& id : ids) {
        if (!reader.Int(id)) return;
      }
      for (int i = 0; i < kAnimations; ++i) mAnimationIds[i] = ids[i];
    }
  });
}

float kaHelicopter::GetPathX(int index) const { return mPath[PathIndex(index)][0]; }
float kaHelicopter::GetPathY(int index) const { return mPath[PathIndex(index)][1]; }

int kaHelicopter::GetAnimationId(int index) const {
  return index >= 0 && index < kAnimations ? mAnimationIds[index] : 0;
}

void kaHelicopter::StopSounds() {
  kaSound* sound = GetSound();
  if (mTakeOffSound) sound->Release(mTakeOffSound);
  if (mLandSound) sound->Release(mLandSound);
}

void kaHelicopter::Reset() {
  StopSounds();
  // A flight under way would pull it back onto the pad.
  mMovement.reset();
  SetPosition(mPath[0][0], mPath[0][1]);
  mState = kAway;
  // With -1 no index matches, so the call below builds a fresh standing animation even if that one
  // was showing. The position is set first because the animation is created at it.
  mCurrent = -1;
  SetAnimation(kStanding);
}

void kaHelicopter::SetAnimation(int index) {
  if (index == mCurrent) return;
  mAnimation = GetAnimationTable()->CreateAnimation(GetX(), GetY(), GetAnimationId(index));
  if (mAnimation) {
    GetAnimationTable()->ApplyAnimation(GetAnimationId(index), mAnimation.get());
    mAnimation->Play();
  }
  // Set even when creation failed: Update picks its next step by mCurrent, and the same index is
  // not tried again.
  mCurrent = index;
}

void kaHelicopter::MoveToPathPoint(int index) {
  const int i = PathIndex(index);
  mMovement = std::make_unique<kaMovementFade>(mPath[i][0], mPath[i][1], Tuning(L"HelicopterSpeed"),
                                               Tuning(L"HelicopterMoveFadeIn"),
                                               Tuning(L"HelicopterMoveFadeOut"));
  mMovement->Attach(this);
}

void kaHelicopter::Land() {
  if (mState != kAway) return;
  mState = kLanding;
  SetAnimation(kFlying);
  MoveToPathPoint(1);
  GetSound()->PlaySound(mLandSound, L"Media\\Audio\\HelicopterLand.ogg", false, false);
}

void kaHelicopter::TakeOff() {
  if (mState == kTakingOff || mState == kAway) return;
  mState = kTakingOff;
  SetAnimation(kRotor);
  GetSound()->PlaySound(mTakeOffSound, L"Media\\Audio\\HelicopterTakeoff.ogg", false, false);
}

// Taking off runs rotor, then flight to point 2, then away; landing runs flight to point 1, then
// rotor backwards, then landed. Within each state mCurrent tells which half is under way.
void kaHelicopter::Update(float dt) {
  if (mMovement) mMovement->Update(dt);
  if (mAnimation) {
    mAnimation->SetPosition(GetX(), GetY());
    mAnimation->Update(dt);
  }
  // Taken after the movement's update, so an arrival is noticed in the same call.
  const bool flying = mMovement && !mMovement->IsDone();
  if (mState == kTakingOff) {
    if (mCurrent == kRotor) {
      if (Stopped(mAnimation.get())) {
        MoveToPathPoint(2);
        SetAnimation(kFlying);
      }
    } else if (!flying) {
      mState = kAway;
      mMovement.reset();
      SetPosition(mPath[0][0], mPath[0][1]);
    }
  } else if (mState == kLanding) {
    if (mCurrent == kFlying) {
      if (!flying) {
        mMovement.reset();
        SetPosition(mPath[1][0], mPath[1][1]);
        SetAnimation(kRotor);
        if (mAnimation) {
          // SetAnimation has already started the rotor forwards, so the flag is set and Play
          // called again to run it backwards.
          mAnimation->SetFlags(kaObjectAnimation::kBackwardOnce);
          mAnimation->Play();
        }
      }
    } else if (Stopped(mAnimation.get())) {
      mState = kLanded;
      SetAnimation(kStanding);
    }
  }
}

void kaHelicopter::RenderAt(float dx, float dy) {
  if (!mAnimation || !IsVisible()) return;
  mAnimation->SetPosition(GetX(), GetY());
  RenderAtAlpha(mAnimation.get(), GetAlpha(), dx, dy);
}

bool kaHelicopter::HitTest(float x, float y) { return mAnimation && mAnimation->HitTest(x, y); }

float kaHelicopter::GetSortKeyY() const {
  if (!mAnimation) return GetY();
  return GetY() + 0.5f * 0.8f * mAnimation->GetFrameHeight() * mAnimation->GetScaleY();
}

kaHelicopter* GetHelicopter() {
  if (!gHelicopter) gHelicopter = new kaHelicopter();
  return gHelicopter;
}

kaHelicopter* FindHelicopter() { return gHelicopter; }

void DeleteHelicopter() {
  kaHelicopter* helicopter = gHelicopter;
  // Cleared before the delete, so FindHelicopter gives null while the destructor runs.
  gHelicopter = nullptr;
  delete helicopter;
}
