#include "cutscene/kaCutsceneFade.h"

#include <cmath>
#include <memory>

#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"

void kaCutsceneFade::Start(float duration) {
  if (!mTarget) return;
  float speed = 0.0f;
  if (!SpeedOver(std::fabs(double(mTarget->GetAlpha()) - mAlpha), duration, speed)) {
    Apply();
    return;
  }
  if (const kaFade* running = mTarget->GetFade()) mTarget->SetAlpha(running->GetEndAlpha());
  mTarget->SetFade(std::make_unique<kaFadeLinear>(mAlpha, speed));
}

void kaCutsceneFade::Apply() {
  if (!mTarget) return;
  // A fade left running would write its own alpha over this one next frame.
  mTarget->SetFade(nullptr);
  mTarget->SetAlpha(mAlpha);
}
