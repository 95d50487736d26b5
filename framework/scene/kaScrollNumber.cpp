/*
 * Moves the number by speed times dt and clamps it at the target, so the following update finds
 * both equal and releases the sound. In timed mode a new target or duration derives the speed
 * again from the distance left. One sound source serves both directions, and mSourceDirection
 * records whose it is.
 */
#include "scene/kaScrollNumber.h"

#include <algorithm>
#include <cmath>

#include "audio/kaSound.h"

kaScrollNumber::kaScrollNumber(float current, float target, bool timed, float duration, float speed)
    : mCurrent(current), mTarget(target), mSpeed(speed), mDuration(duration), mTimed(timed) {
  UpdateTimedSpeed();
}

kaScrollNumber::~kaScrollNumber() { ReleaseSound(); }

void kaScrollNumber::UpdateTimedSpeed() {
  if (!mTimed) return;
  // From 100 to 40 in 2 seconds gives 60 / 2 = 30 per second; Update picks the direction.
  const float rest = std::fabs(mTarget - mCurrent);
  // No time (or a negative one) given: the rest of the way takes a second.
  mSpeed = mDuration > 0.0f ? rest / mDuration : rest;
}

void kaScrollNumber::SetTarget(float target) {
  mTarget = target;
  UpdateTimedSpeed();
}

void kaScrollNumber::SetDuration(float seconds) {
  mDuration = seconds;
  UpdateTimedSpeed();
}

void kaScrollNumber::ReleaseSound() {
  if (mSource != 0) GetSound()->Release(mSource);
  mSource = 0;
  mSourceDirection = Direction::kNone;
}

void kaScrollNumber::KeepSound(Direction direction, const std::wstring& file) {
  // The other direction's sound stops when the number turns round.
  if (mSourceDirection != direction) ReleaseSound();
  // Checked after the release, so a silent direction still ends the other one's loop.
  if (file.empty()) return;
  GetSound()->PlaySound(mSource, file, true, true);
  mSourceDirection = direction;
}

void kaScrollNumber::Update(float dt) {
  const float step = mSpeed * dt;
  if (mTarget < mCurrent) {
    mCurrent = std::max(mCurrent - step, mTarget);
    KeepSound(Direction::kFalling, mFallingSound);
  } else if (mTarget > mCurrent) {
    mCurrent = std::min(mCurrent + step, mTarget);
    KeepSound(Direction::kRising, mRisingSound);
  } else {
    ReleaseSound();
  }
}
