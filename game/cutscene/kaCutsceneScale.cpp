#include "cutscene/kaCutsceneScale.h"

#include <cmath>
#include <memory>

#include "scene/kaObject.h"
#include "scene/kaScaleLinear.h"

void kaCutsceneScale::Start(float duration) {
  if (!mTarget) return;
  const double dx = double(mTarget->GetScaleX()) - mScale[0];
  const double dy = double(mTarget->GetScaleY()) - mScale[1];
  const float speed = duration > kInstant ? float(std::hypot(dx, dy) / duration) : 0.0f;
  if (duration <= kInstant || !std::isfinite(speed)) {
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
