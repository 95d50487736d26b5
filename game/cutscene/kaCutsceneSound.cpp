/*
 * Plays the sound at once, whatever the duration, and hands its source to the player's list.
 */
#include "cutscene/kaCutsceneSound.h"

#include "audio/kaSound.h"

void kaCutsceneSound::Start(float /*duration*/) { Apply(); }

void kaCutsceneSound::Apply() {
  unsigned int source = 0;
  kaSound* sound = GetSound();
  sound->PlaySound(source, mPath, false, false);
  // Zero means there is no source to keep.
  if (!source) return;
  if (mHandles) {
    mHandles->push_back(source);
  } else {
    sound->Release(source);
  }
}
