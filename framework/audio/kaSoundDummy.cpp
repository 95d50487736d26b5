/*
 * Answers from constants and touches no stream, lock or device: commands report success, handles
 * and gains are 0, and nothing is ever playing. Callers can thus run their usual sequence of
 * loading, playing and releasing without a special case for missing sound.
 */
#include "audio/kaSoundDummy.h"

bool kaSoundDummy::Release(unsigned int&) { return true; }
bool kaSoundDummy::Stop(unsigned int) { return true; }
// Starts no thread, so StopStreamingThread finds nothing to join when this service is replaced.
bool kaSoundDummy::Init() { return true; }
float kaSoundDummy::GetMasterVolume() { return 0.0f; }
void kaSoundDummy::SetMasterVolume(float) {}
float kaSoundDummy::GetSoundsVolume() { return 0.0f; }
void kaSoundDummy::SetSoundsVolume(float) {}
float kaSoundDummy::GetVolume(unsigned int) { return 0.0f; }
void kaSoundDummy::SetVolume(unsigned int, float) {}
float kaSoundDummy::GetMusicVolume() { return 0.0f; }
void kaSoundDummy::SetMusicVolume(float) {}
// 0 is the "none" handle; Play still accepts it, where kaSound would return false.
unsigned int kaSoundDummy::Load(const std::wstring&) { return 0; }
bool kaSoundDummy::Play(unsigned int, bool) { return true; }
bool kaSoundDummy::TogglePause(unsigned int) { return true; }
void kaSoundDummy::PauseAll() {}
void kaSoundDummy::ResumeAll() {}
bool kaSoundDummy::IsPlaying(unsigned int) { return false; }
bool kaSoundDummy::StopAll(bool) { return true; }
bool kaSoundDummy::PlaySound(unsigned int&, const std::wstring&, bool, bool) { return true; }
bool kaSoundDummy::PlayRandom(unsigned int&, const std::wstring&, int, bool, bool) { return true; }
bool kaSoundDummy::PlayNumbered(unsigned int&, const std::wstring&, int, bool, bool) {
  return true;
}
bool kaSoundDummy::PlayMusic(const std::wstring&, bool) { return true; }
unsigned int kaSoundDummy::GetMusicSource() { return 0; }
void kaSoundDummy::SetStreamingEnabled(bool) {}
