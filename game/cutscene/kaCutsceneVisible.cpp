/*
 * Sets the target's visibility; a start has no duration to honour.
 */
#include "cutscene/kaCutsceneVisible.h"

#include "scene/kaObject.h"

void kaCutsceneVisible::Start(float /*duration*/) { Apply(); }

void kaCutsceneVisible::Apply() {
  if (mTarget) mTarget->SetVisible(mVisible);
}
