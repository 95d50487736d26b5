#include "cutscene/kaCutsceneScale.h"

#include <cmath>
#include <limits>
#include <memory>

#include "scene/kaObject.h"
#include "scene/kaScaleLinear.h"

void kaCutsceneScale::Start(float duration) {
  if (!mTarget) return;
  // Apart by more than a float can hold, or too fast to step: at once.
  const float dx = mTarget->GetScaleX() - mScale[0];
  const float dy = mTarget->GetScaleY() - mScale[1];
  const double speed = duration > kInstant ? std::hypot(double(dx), double(dy)) / duration : 0.0;
  if (duration <= kInstant || !std::isfinite(dx) || !std::isfinite(dy) ||
      !(speed <= std::numeric_limits<float>::max())) {
    Apply();
    return;
  }
  if (const kaScale* running = mTarget->GetScaleEffect()) {
    mTarget->SetScaleXY(running->GetEndX(), running->GetEndY());
  }
  mTarget->SetScaleEffect(std::make_unique<kaScaleLinear>(mScale[0], mScale[1], float(speed)));
}

void kaCutsceneScale::Apply() {
  if (!mTarget) return;
  mTarget->SetScaleEffect(nullptr);
  mTarget->SetScaleXY(mScale[0], mScale[1]);
}
