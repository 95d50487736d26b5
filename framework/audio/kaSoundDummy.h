// The silent sound service: accepts every call and plays nothing.
#pragma once

#include "audio/kaSound.h"

// Stands in for kaSound behind the same pointer, overriding the calls that load, play or set
// volumes so that they do nothing. The positional setters and the streaming functions are
// inherited: they find no device and an empty stream map, and so have no effect either. A new
// virtual method in kaSound needs an override here unless its base version also copes with that
// state.
class kaSoundDummy : public kaSound {
 public:
  // The base constructor opens nothing, so a dummy can be made without a decoder library or an
  // audio device.
  kaSoundDummy() = default;

  bool Release(unsigned int& source) override;
  bool Stop(unsigned int source) override;
  bool Init() override;
  float GetMasterVolume() override;
  void SetMasterVolume(float volume) override;
  float GetSoundsVolume() override;
  void SetSoundsVolume(float volume) override;
  float GetVolume(unsigned int source) override;
  void SetVolume(unsigned int source, float gain) override;
  float GetMusicVolume() override;
  void SetMusicVolume(float volume) override;
  unsigned int Load(const std::wstring& fileName) override;
  bool Play(unsigned int source, bool loop) override;
  bool TogglePause(unsigned int source) override;
  void PauseAll() override;
  void ResumeAll() override;
  bool IsPlaying(unsigned int source) override;
  bool StopAll(bool release) override;
  bool PlaySound(unsigned int& source, const std::wstring& fileName, bool loop, bool keep) override;
  bool PlayRandom(unsigned int& source, const std::wstring& prefix, int count, bool loop,
                  bool keep) override;
  bool PlayNumbered(unsigned int& source, const std::wstring& prefix, int index, bool loop,
                    bool keep) override;
  bool PlayMusic(const std::wstring& fileName, bool releaseOld) override;
  unsigned int GetMusicSource() override;
  void SetStreamingEnabled(bool enabled) override;
};
