#include "scene/kaFadeLinear.h"

#include <cmath>

#include "scene/kaRenderable.h"

kaFadeLinear::kaFadeLinear(float endAlpha, float speed) : mSpeed(speed) { mEndAlpha = endAlpha; }

void kaFadeLinear::Attach(kaRenderable* target) {
  kaFade::Attach(target);
  if (!target) return;
  mStartAlpha = mCurrentAlpha = target->GetAlpha();
  mDone = false;
}

void kaFadeLinear::Update(float dt) {
  if (IsDone()) return;
  const float rest = mEndAlpha - mCurrentAlpha;
  const float step = std::copysign(std::fabs(mSpeed * dt), rest);
  if (std::fabs(rest) <= std::fabs(step)) {
    mTarget->SetAlpha(mEndAlpha);
    mDone = true;
    return;
  }
  mCurrentAlpha += step;
  mTarget->SetAlpha(mCurrentAlpha);
}
