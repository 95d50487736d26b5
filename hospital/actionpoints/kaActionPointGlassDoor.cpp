/*
 * Moves a door picture frame by frame between open and closed, with a sound at each change of
 * heading. SetShut only records the heading and starts the sound; Update does the moving, so the
 * picture lags behind mShut by up to three steps. Both share the two sound handles, which
 * StopSounds and the destructor release.
 */
#include "actionpoints/kaActionPointGlassDoor.h"

#include <algorithm>

#include "audio/kaSound.h"
#include "data/kaGlobals.h"

namespace {
const wchar_t kSection[] = L"kaActionPointGlassDoor";
}  // namespace

kaActionPointGlassDoor::kaActionPointGlassDoor(int type)
    : kaActionPoint(type),
      mMinDistance(GetGlobalFloat(kSection, L"GlassDoorMinDistance")),
      mFrameSeconds(GetGlobalFloat(kSection, L"FrameSeconds")) {}

// The sounds are this door's own: a copy starts without any.
kaActionPointGlassDoor::kaActionPointGlassDoor(const kaActionPointGlassDoor& prototype,
                                               int instanceId)
    : kaActionPoint(prototype, instanceId),
      mShut(prototype.mShut),
      mFrameTime(prototype.mFrameTime),
      mMinDistance(prototype.mMinDistance),
      mFrameSeconds(prototype.mFrameSeconds) {}

kaActionPointGlassDoor::~kaActionPointGlassDoor() {
  kaSound* sound = GetSound();
  sound->Release(mOpenSound);
  sound->Release(mCloseSound);
}

std::unique_ptr<kaActionPoint> kaActionPointGlassDoor::Clone(int instanceId) const {
  return std::make_unique<kaActionPointGlassDoor>(*this, instanceId);
}

// Half the frame height times 0.47 is added to Y: a frame 200 high sorts 47 below the door's
// position.
float kaActionPointGlassDoor::GetSortKeyY() const {
  if (!mTexture) return GetY();
  return GetY() + GetFrameHeight() * 0.5f * 0.47f;
}

void kaActionPointGlassDoor::Update(float dt) {
  kaActionPoint::Update(dt);
  mFrameTime += dt;
  if (mFrameTime < mFrameSeconds) return;
  // Subtracting the step length instead of zeroing keeps the remainder, so the pace holds at
  // uneven frame rates. With 0.1 per step, a time of 0.13 leaves 0.03 for the next step.
  mFrameTime -= mFrameSeconds;
  const int step = mShut ? 1 : -1;
  const int frame = std::clamp(GetCurrentFrame() + step, kOpenFrame, kClosedFrame);
  if (!IsPlaying()) SetFrame(frame);
}

// The heading and the collected frame time are kept, so a door still heading open starts again
// from frame 3 towards 0.
void kaActionPointGlassDoor::Reset() {
  StopSounds();
  if (!IsPlaying()) SetFrame(kClosedFrame);
}

void kaActionPointGlassDoor::StopSounds() {
  kaActionPoint::StopSounds();
  kaSound* sound = GetSound();
  sound->Release(mOpenSound);
  sound->Release(mCloseSound);
}

void kaActionPointGlassDoor::SetShut(bool shut) {
  // The heading is set over and over; without this test the sound would start again at each call.
  if (shut == mShut) return;
  mShut = shut;
  if (shut) {
    GetSound()->PlaySound(mCloseSound, L"Media\\Audio\\HospitalDoorClose.ogg", false, false);
  } else {
    GetSound()->PlaySound(mOpenSound, L"Media\\Audio\\HospitalDoorOpen.ogg", false, false);
  }
}
