/*
 * Keeps a queue of playing sources, oldest first, which each play prunes of ended sounds and then
 * trims to make room.
 */
#include "menus/kaSoundTrail.h"

#include <algorithm>

#include "audio/kaSound.h"

kaSoundTrail::kaSoundTrail(const wchar_t* fileName, size_t maxSources)
    : mFileName(fileName), mMaxSources(std::max<size_t>(maxSources, 1)) {}

kaSoundTrail::~kaSoundTrail() {
  for (unsigned int& source : mSources) GetSound()->Release(source);
}

void kaSoundTrail::Play() {
  Update();
  while (mSources.size() >= mMaxSources) {
    GetSound()->Release(mSources.front());
    mSources.pop_front();
  }
  unsigned int source = 0;
  GetSound()->PlaySound(source, mFileName, false, false);
  mLatest = source;
  // A failed load leaves 0, which is not queued.
  if (source) mSources.push_back(source);
}

void kaSoundTrail::Update() {
  kaSound* sound = GetSound();
  for (auto it = mSources.begin(); it != mSources.end();) {
    if (sound->IsPlaying(*it)) {
      ++it;
      continue;
    }
    sound->Release(*it);
    it = mSources.erase(it);
  }
}
