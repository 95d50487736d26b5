#include "scene/kaScaleBump.h"

#include <cmath>

#include "data/kaGlobals.h"
#include "scene/kaScalable.h"

namespace {
// The bump settles once a tenth of its clock reaches this.
const float sMaxTime = GetGlobalFloat(L"kaScaleBump", L"MaxTime");
}  // namespace

void kaScaleBump::Attach(kaScalable* target) {
  kaScale::Attach(target);
  if (!target) return;
  mDone = false;
}

void kaScaleBump::Update(float dt) {
  if (IsDone()) return;
  mT += 10.0f * dt;
  if (0.1f * mT >= sMaxTime) {
    mTarget->SetScaleXY(1.0f, 1.0f);
    mDone = true;
    return;
  }
  mTarget->SetScale(1.0f - std::cos(mT) / (mT * mT));
}
