#include "cutscene/kaCutsceneRotation.h"

#include <cmath>
#include <memory>

#include "scene/kaObject.h"
#include "scene/kaRotateLinear.h"

void kaCutsceneRotation::Start(float duration) {
  if (!mTarget) return;
  const float speed =
      duration > kInstant ? std::fabs(mTarget->GetRotation() - mAngle) / duration : 0.0f;
  if (duration <= kInstant || !std::isfinite(speed)) {
    Apply();
    return;
  }
  mTarget->SetRotateEffect(std::make_unique<kaRotateLinear>(mAngle, speed));
}

void kaCutsceneRotation::Apply() {
  if (!mTarget) return;
  mTarget->SetRotateEffect(nullptr);
  mTarget->SetRotation(mAngle);
}
