#include "audio/kaMusicPlayer.h"

#include <memory>

#include "audio/kaSound.h"

namespace {
// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaMusicPlayer* gMusicPlayer = nullptr;
}  // namespace

kaMusicPlayer::kaMusicPlayer() = default;

kaMusicPlayer::~kaMusicPlayer() { StopFading(); }

void kaMusicPlayer::Play(const std::wstring& fileName) {
  kaSound* sound = GetSound();
  if (mCurrent) {
    // The old music keeps playing and fades out under the new one.
    mFading.push_back(mCurrent);
    sound->PlayMusic(fileName, false);
    mCurrent = sound->GetMusicSource();
    sound->SetVolume(mCurrent, 0.0f);
    mFade = 1.0f;
  } else {
    sound->PlayMusic(fileName, true);
    StopFading();
    mCurrent = sound->GetMusicSource();
    mFade = 0.0f;
  }
}

void kaMusicPlayer::Update(float dt) {
  if (!IsFading()) return;
  kaSound* sound = GetSound();
  const float music = sound->GetMusicVolume();
  sound->SetVolume(mCurrent, music * (1.0f - mFade));
  for (unsigned int stream : mFading) sound->SetVolume(stream, music * mFade);
  mFade -= dt;
  if (mFade <= 0.0f) {
    mFade = 0.0f;
    StopFading();
    // The gain above was one step short of the end (or still 0 after a long
    // first frame): the new music ends at the music volume.
    sound->SetVolume(mCurrent, music);
  }
}

void kaMusicPlayer::Resume() {
  kaSound* sound = GetSound();
  for (unsigned int stream : mFading) {
    if (!sound->IsPlaying(stream)) sound->TogglePause(stream);
  }
  if (mCurrent && !sound->IsPlaying(mCurrent)) sound->TogglePause(mCurrent);
}

void kaMusicPlayer::StopFading() {
  if (mFading.empty()) return;
  kaSound* sound = GetSound();
  for (unsigned int& stream : mFading) sound->Release(stream);
  mFading.clear();
}

kaMusicPlayer* GetMusicPlayer() {
  if (!gMusicPlayer) gMusicPlayer = new kaMusicPlayer();
  return gMusicPlayer;
}

void DeleteMusicPlayer() {
  delete gMusicPlayer;
  gMusicPlayer = nullptr;
}
