// The stage stars beside the satisfaction meter: one per stage of the
// hospital, lit up to the current stage (the lives left in endless mode).
#pragma once

#include <memory>

#include "scene/kaObjectAnimation.h"

class kaHUDStars {
 public:
  static constexpr int kDarkFrame = 0;
  static constexpr int kLitFrame = 1;

  // count from kaGame/StageCount; the first star's centre at (meterWidth +
  // star width / 2, star height).
  explicit kaHUDStars(float meterWidth = 0.0f);
  kaHUDStars(const kaHUDStars&) = delete;
  kaHUDStars& operator=(const kaHUDStars&) = delete;

  float GetStarWidth() const;
  // count stars in a row, the first lit ones lit.
  void Render();

  int count = 0;
  int lit = 1;
  std::unique_ptr<kaObjectAnimation> picture;
};
