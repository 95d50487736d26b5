// The day clock in the top-right corner of the head-up display: a face with
// one hand that goes once round over the stage's time.
#pragma once

#include <memory>

#include "hgeRect.h"
#include "scene/kaObjectAnimation.h"

class kaHUDClock {
 public:
  static constexpr int kHandFrame = 0;
  static constexpr int kFaceFrame = 1;

  kaHUDClock();
  kaHUDClock(const kaHUDClock&) = delete;
  kaHUDClock& operator=(const kaHUDClock&) = delete;

  // The clock picture's screen rectangle; speech balloons stay below it.
  hgeRect GetRect() const;
  // The hand's angle for elapsed of total; a total that is not positive (or
  // a value that is not a number) leaves the hand at the top.
  void UpdateAngle();
  // The face, then the hand turned by the angle.
  void Render();

  float elapsed = 0.0f;
  float total = 1.0f;
  float angle = 0.0f;
  std::unique_ptr<kaObjectAnimation> picture;
};
