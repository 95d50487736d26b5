/*
 * Slides the target to a fixed point with a linear movement, or puts it there at once when no
 * speed can be worked out.
 */
#include "cutscene/kaCutsceneTranslation.h"

#include <cmath>
#include <memory>

#include "scene/kaMovementLinear.h"
#include "scene/kaObject.h"

void kaCutsceneTranslation::Start(float duration) {
  if (!mTarget) return;
  // Apart by more than a float can hold: at once.
  const float dx = mTarget->GetX() - mPosition[0];
  const float dy = mTarget->GetY() - mPosition[1];
  float speed = 0.0f;
  // Two finite coordinates can still differ by more than a float holds; the infinity is caught
  // here before it reaches the speed.
  if (!std::isfinite(dx) || !std::isfinite(dy) ||
      !SpeedOver(std::hypot(double(dx), double(dy)), duration, speed)) {
    Apply();
    return;
  }
  if (const kaMovement* running = mTarget->GetMovement()) {
    mTarget->SetPosition(running->GetDestinationX(), running->GetDestinationY());
  }
  mTarget->SetMovement(std::make_unique<kaMovementLinear>(mPosition[0], mPosition[1], speed));
}

void kaCutsceneTranslation::Apply() {
  if (!mTarget) return;
  mTarget->SetMovement(nullptr);
  mTarget->SetPosition(mPosition[0], mPosition[1]);
}
