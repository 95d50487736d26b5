/*
 * The fade steps its own copy of the alpha, taken in Attach, and overwrites the target's with it
 * on each Update until done.
 */
#include "scene/kaFadeLinear.h"

#include "scene/kaRenderable.h"
#include "scene/kaStepToward.h"

kaFadeLinear::kaFadeLinear(float endAlpha, float speed) : mSpeed(speed) { mEndAlpha = endAlpha; }

void kaFadeLinear::Attach(kaRenderable* target) {
  kaFade::Attach(target);
  if (!target) return;
  mStartAlpha = mCurrentAlpha = target->GetAlpha();
  // Lets a finished fade run again.
  mDone = false;
}

void kaFadeLinear::Update(float dt) {
  if (IsDone()) return;
  mDone = StepToward(mCurrentAlpha, mEndAlpha, mSpeed, dt);
  mTarget->SetAlpha(mCurrentAlpha);
}
