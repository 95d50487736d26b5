// The satisfaction meter in the top-left corner of the head-up display: a
// frame that shows whether the day's objective is reached, filled from the
// bottom as the satisfaction rises towards its maximum.
#pragma once

#include <memory>

#include "scene/kaObjectAnimation.h"
#include "scene/kaScrollNumber.h"

class kaHUDObjectives {
 public:
  static constexpr int kNormalFrame = 0;
  static constexpr int kExpertFrame = 1;
  static constexpr int kFillFrame = 2;

  // The meter picture of the current language, its top-left corner at the
  // screen's; the value runs at kaHUDObjectives/SatisfactionGainPerSecond.
  kaHUDObjectives();
  kaHUDObjectives(const kaHUDObjectives&) = delete;
  kaHUDObjectives& operator=(const kaHUDObjectives&) = delete;

  // The displayed height of the fill for the shown value: 0 for a maximum
  // that is not positive, never below 0 nor above the picture's height.
  float GetFillHeight() const;
  // The frame, then the fill from the bottom up.
  void Render();
  float GetDisplayWidth() const;
  float GetDisplayHeight() const;

  float maximum = 0.0f;
  kaScrollNumber value;
  std::unique_ptr<kaObjectAnimation> picture;
  int expert = 0;
};
