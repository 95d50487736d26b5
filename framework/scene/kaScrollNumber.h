// A number that runs towards a target value, either at a fixed speed or, when
// timed, fast enough to arrive within a duration. While it rises or falls it
// keeps the matching sound looping (when one is set); one step after it
// arrives the sound is released.
#pragma once

#include <string>

#include "scene/kaUpdateable.h"

class kaScrollNumber : public kaUpdateable {
 public:
  // speed (per second) is used as given when not timed; when timed it is
  // |target - current| / duration.
  explicit kaScrollNumber(float current = 0.0f, float target = 0.0f, bool timed = false,
                          float duration = 0.0f, float speed = 0.0f);
  ~kaScrollNumber() override;
  kaScrollNumber(const kaScrollNumber&) = delete;
  kaScrollNumber& operator=(const kaScrollNumber&) = delete;

  void Update(float dt) override;

  // When timed, both recompute the speed so the rest of the way takes the
  // duration.
  void SetTarget(float target);
  void SetDuration(float seconds);

  float GetCurrent() const { return mCurrent; }
  // Shows a value at once; the speed is left as it is.
  void SetCurrent(float current) { mCurrent = current; }
  float GetTarget() const { return mTarget; }
  float GetSpeed() const { return mSpeed; }
  void SetSpeed(float speed) { mSpeed = speed; }
  float GetDuration() const { return mDuration; }
  bool IsTimed() const { return mTimed; }
  void SetTimed(bool timed) { mTimed = timed; }
  bool IsRunning() const { return mCurrent != mTarget; }

  // Sound files played while the number rises / falls; empty: silent.
  void SetRisingSound(const std::wstring& file) { mRisingSound = file; }
  void SetFallingSound(const std::wstring& file) { mFallingSound = file; }
  // The source of the sound now looping (0 none).
  unsigned int GetSoundSource() const { return mSource; }

 private:
  enum class Direction { kNone, kRising, kFalling };

  void UpdateTimedSpeed();
  // Keeps the sound of this direction looping on the source; a direction
  // without a sound is silent.
  void KeepSound(Direction direction, const std::wstring& file);
  void ReleaseSound();

  float mCurrent;
  float mTarget;
  float mSpeed;
  float mDuration;
  bool mTimed;
  std::wstring mRisingSound;
  std::wstring mFallingSound;
  unsigned int mSource = 0;                       // sound source handle, 0 = none
  Direction mSourceDirection = Direction::kNone;  // whose sound the source holds
};
