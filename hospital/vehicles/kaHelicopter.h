// The rescue helicopter of the last hospital. States: 0 landed on the pad,
// 1 taking off, 2 landing, 3 away.
//
// Its flights take no time yet and it draws nothing: each Update finishes the
// flight under way. Of its part of Media\transportInfo.xml it reads the
// animation ids and the path.
#pragma once

#include "scene/kaMovable.h"

class kaHelicopter : public kaMovable {
 public:
  static constexpr int kLanded = 0;
  static constexpr int kTakingOff = 1;
  static constexpr int kLanding = 2;
  static constexpr int kAway = 3;
  // Path points: 0 away (start and end of every flight), 1 the pad, 2 where
  // it flies off to.
  static constexpr int kPathPoints = 3;
  static constexpr int kAnimations = 3;

  int GetState() const { return mState; }

  // Reads HelicopterIds (three ids) and helicopterPath from
  // Media\transportInfo.xml, or from buffer when given; false when the file
  // cannot be read, does not parse or has no TransportInfo root. Lines it
  // cannot use are skipped.
  bool LoadTransportInfo(const char* buffer = nullptr);
  float GetPathX(int index) const;
  float GetPathY(int index) const;
  // Animation id: 0 standing on the pad, 1 rotor, 2 flying.
  int GetAnimationId(int index) const;
  // Away at path point 0, standing (animation 0).
  void Reset();

  // Only when away: flies in to the pad (landing).
  void Land();
  // Nothing while taking off or away; otherwise lifts off.
  void TakeOff();
  // Landing ends landed at the pad; taking off ends away at path point 0.
  void Update(float dt);

 private:
  int mState = kAway;
  int mAnimationIds[kAnimations] = {};
  float mPath[kPathPoints][2] = {};
};

// Created on first use; deleted by the session.
kaHelicopter* GetHelicopter();
kaHelicopter* FindHelicopter();
void DeleteHelicopter();
