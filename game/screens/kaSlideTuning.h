// The eased slide of an in-game screen's panel: a maximum speed and the
// percent of the way spent speeding up and slowing down, read from one
// tuning section (each screen names its own keys).
#pragma once

#include <memory>

#include "scene/kaMovementFade.h"

struct kaSlideTuning {
  float speed = 0.0f;
  float fadeIn = 0.0f;
  float fadeOut = 0.0f;

  // The three values of section/keys as they stand (not scaled); missing keys read 0.
  static kaSlideTuning Read(const wchar_t* section, const wchar_t* speedKey,
                            const wchar_t* fadeInKey, const wchar_t* fadeOutKey);
  // A slide to (x, y) with these values.
  std::unique_ptr<kaMovementFade> MakeSlide(float x, float y) const;
};
