#include "cutscene/kaCutsceneTranslation.h"

#include <cmath>
#include <memory>

#include "scene/kaMovementLinear.h"
#include "scene/kaObject.h"

void kaCutsceneTranslation::Start(float duration) {
  if (!mTarget) return;
  const double dx = double(mTarget->GetX()) - mPosition[0];
  const double dy = double(mTarget->GetY()) - mPosition[1];
  const float speed = duration > kInstant ? float(std::hypot(dx, dy) / duration) : 0.0f;
  if (duration <= kInstant || !std::isfinite(speed)) {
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
