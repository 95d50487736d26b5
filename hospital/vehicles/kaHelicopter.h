// The rescue helicopter of the last hospital. States: 0 landed on the pad,
// 1 taking off, 2 landing, 3 away.
//
// It does not fly yet: it stays away.
#pragma once

class kaHelicopter {
 public:
  static constexpr int kLanded = 0;
  static constexpr int kTakingOff = 1;
  static constexpr int kLanding = 2;
  static constexpr int kAway = 3;

  int GetState() const { return mState; }

 private:
  int mState = kAway;
};

// Created on first use; deleted by the session.
kaHelicopter* GetHelicopter();
kaHelicopter* FindHelicopter();
void DeleteHelicopter();
