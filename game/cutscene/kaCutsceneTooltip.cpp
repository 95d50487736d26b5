/*
 * Writes or clears the subtitle key at once, whatever the duration.
 */
#include "cutscene/kaCutsceneTooltip.h"

void kaCutsceneTooltip::Start(float /*duration*/) { Apply(); }

void kaCutsceneTooltip::Apply() {
  if (!mCaptionKey) return;
  if (mText) {
    *mCaptionKey = *mText;
  } else {
    mCaptionKey->clear();
  }
}
