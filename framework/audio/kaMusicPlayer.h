// One music stream at a time through the sound service, cross-faded into the
// next one over a second: the new stream rises from silence while the older
// ones fall to it, both relative to the service's music volume. Stepped once
// per frame.
#pragma once

#include <string>
#include <vector>

class kaMusicPlayer {
 public:
  // Idle: no stream, nothing fading.
  kaMusicPlayer();
  // Releases the streams still fading out (the current one stays the sound
  // service's music source).
  ~kaMusicPlayer();
  kaMusicPlayer(const kaMusicPlayer&) = delete;
  kaMusicPlayer& operator=(const kaMusicPlayer&) = delete;

  // Plays the file as looping music. With a stream already playing, the old
  // one fades out and the new one in; otherwise it starts at the music
  // volume at once.
  void Play(const std::wstring& fileName);
  // Steps the cross-fade; when it ends the new stream is at the music volume
  // and the old ones are released.
  void Update(float dt);
  // Toggles every stream of the player that is not playing, so that music
  // paused with the service's PauseAll goes on.
  void Resume();
  // Releases every fading stream and empties the list.
  void StopFading();

  // The fade has not run down to 0 yet (Update's end test, negated).
  bool IsFading() const { return !(mFade <= 0.0f); }
  unsigned int GetCurrentStream() const { return mCurrent; }
  const std::vector<unsigned int>& GetFadingStreams() const { return mFading; }
  float GetFade() const { return mFade; }

 private:
  unsigned int mCurrent = 0;
  std::vector<unsigned int> mFading;  // owned: released by the player
  float mFade = 0.0f;                 // 1 down to 0 over the cross-fade
};

// Created idle on the first call; deleted by the shutdown sequence.
kaMusicPlayer* GetMusicPlayer();
void DeleteMusicPlayer();
