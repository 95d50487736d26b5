// The rescue helicopter of the last hospital. States: 0 landed on the pad,
// 1 taking off, 2 landing, 3 away.
//
// It flies in along eased flights between three path points, winds its rotor
// down on the pad and up again before it lifts off. Its animation ids and
// path come from Media\transportInfo.xml.
#pragma once

#include <memory>

#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"

class kaMovementFade;
class kaObjectAnimation;

class kaHelicopter : public kaRenderable, public kaUpdateable {
 public:
  static constexpr int kLanded = 0;
  static constexpr int kTakingOff = 1;
  static constexpr int kLanding = 2;
  static constexpr int kAway = 3;
  // Path points: 0 away (start and end of every flight), 1 the pad, 2 where
  // it flies off to.
  static constexpr int kPathPoints = 3;
  // Animations: 0 standing on the pad, 1 rotor (played once: forwards it
  // spins up, backwards it winds down), 2 flying.
  static constexpr int kAnimations = 3;
  static constexpr int kStanding = 0;
  static constexpr int kRotor = 1;
  static constexpr int kFlying = 2;

  kaHelicopter();
  kaHelicopter(const kaHelicopter&) = delete;
  kaHelicopter& operator=(const kaHelicopter&) = delete;
  ~kaHelicopter() override;

  int GetState() const { return mState; }
  int GetCurrent() const { return mCurrent; }
  kaObjectAnimation* GetAnimationObject() const { return mAnimation.get(); }
  const kaMovementFade* GetMovement() const { return mMovement.get(); }

  // Reads HelicopterIds (three ids) and helicopterPath from
  // Media\transportInfo.xml, or from buffer when given; false when the file
  // cannot be read, does not parse or has no TransportInfo root. Lines it
  // cannot use are skipped.
  bool LoadTransportInfo(const char* buffer = nullptr);
  float GetPathX(int index) const;
  float GetPathY(int index) const;
  int GetAnimationId(int index) const;

  // Away at path point 0, the flight under way dropped, sounds released,
  // standing (animation 0).
  void Reset();
  // Releases both sounds.
  void StopSounds();

  // Only when away: flies in to the pad (landing).
  void Land();
  // Nothing while taking off or away; otherwise spins its rotor up to lift
  // off (allowed while landing too).
  void TakeOff();
  // The animation of that index; the same index keeps the one it has.
  void SetAnimation(int index);
  // A new eased flight to a path point.
  void MoveToPathPoint(int index);

  void Update(float dt) override;
  void RenderAt(float dx, float dy) override;
  bool HitTest(float x, float y) override;
  float GetSortKeyY() const override;

 private:
  unsigned int mTakeOffSound = 0;
  unsigned int mLandSound = 0;
  int mState = kAway;
  std::unique_ptr<kaMovementFade> mMovement;
  std::unique_ptr<kaObjectAnimation> mAnimation;
  int mAnimationIds[kAnimations] = {};
  int mCurrent = -1;
  float mPath[kPathPoints][2] = {};
};

// Created on first use; deleted by the session.
kaHelicopter* GetHelicopter();
kaHelicopter* FindHelicopter();
void DeleteHelicopter();
