/*
 * Moves the scale pair along a straight line by a linear effect, or sets it at once when there is
 * no usable speed.
 */
#include "cutscene/kaCutsceneScale.h"

#include <cmath>
#include <memory>

#include "scene/kaObject.h"
#include "scene/kaScaleLinear.h"

void kaCutsceneScale::Start(float duration) {
  if (!mTarget) return;
  // Apart by more than a float can hold: at once.
  const float dx = mTarget->GetScaleX() - mScale[0];
  const float dy = mTarget->GetScaleY() - mScale[1];
  // Both axes share one speed along the line: (1, 1) to (4, 5) in 2 seconds is 5 / 2 = 2.5.
  float speed = 0.0f;
  if (!std::isfinite(dx) || !std::isfinite(dy) ||
      !SpeedOver(std::hypot(double(dx), double(dy)), duration, speed)) {
    Apply();
    return;
  }
  if (const kaScale* running = mTarget->GetScaleEffect()) {
    mTarget->SetScaleXY(running->GetEndX(), running->GetEndY());
  }
  mTarget->SetScaleEffect(std::make_unique<kaScaleLinear>(mScale[0], mScale[1], speed));
}

void kaCutsceneScale::Apply() {
  if (!mTarget) return;
  mTarget->SetScaleEffect(nullptr);
  mTarget->SetScaleXY(mScale[0], mScale[1]);
}
