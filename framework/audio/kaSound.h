// The sound service: every sound and music file is an Ogg Vorbis stream
// played through OpenAL, one source per played file, refilled by a streaming
// thread every 50 ms. Callers keep the returned source handle (0 = none).
// When the decoder or the audio device is missing, kaSoundDummy takes its
// place and every call is silently accepted.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class kaSoundStream;
class kaVorbisLibrary;
struct kaSoundDevice;

// What a test may ask about one stream (Test_GetStreamState).
struct kaSoundStreamState {
  std::wstring fileName;
  int channels = 0;
  long rate = 0;
  long long totalFrames = 0;  // the decoder's length of the file
  int bufferSize = 0;         // bytes per 250 ms buffer
  int queuedBuffers = 0;      // buffers the source holds now
  long long bytesQueued = 0;  // every byte handed to the source so far
  int refills = 0;            // buffers queued again by the streaming pass
  bool stopped = true;
  bool loop = false;
  bool sourcePlaying = false;
  bool sourcePaused = false;
};

class kaSound {
 public:
  // Opens nothing: Init does. decoderLibrary is the decoder's soname.
  explicit kaSound(const char* decoderLibrary = "libvorbisfile.so.3");

  // Stops and destroys the source, its buffers and decoder; handle := 0 in
  // every case. False when the handle was unknown.
  virtual bool Release(unsigned int& source);
  // Stops the source and marks it stopped; the stream stays loaded.
  virtual bool Stop(unsigned int source);
  virtual ~kaSound();
  // Loads the decoder, opens the device, starts the streaming thread.
  virtual bool Init();

  // Listener gain.
  virtual float GetMasterVolume();
  virtual void SetMasterVolume(float volume);
  // Gain of every source but the music, also of sources loaded later; 0..1.
  virtual float GetSoundsVolume();
  virtual void SetSoundsVolume(float volume);
  // Gain of one source (0 when unknown); set is clamped to 0..1.
  virtual float GetVolume(unsigned int source);
  virtual void SetVolume(unsigned int source, float gain);
  // Gain of the music source; 0..1.
  virtual float GetMusicVolume();
  virtual void SetMusicVolume(float volume);

  // A new, not playing source for the file; 0 on any failure.
  virtual unsigned int Load(const std::wstring& fileName);
  virtual bool Play(unsigned int source, bool loop);
  // A paused source plays again; any other is paused.
  virtual bool TogglePause(unsigned int source);
  virtual void PauseAll();
  virtual void ResumeAll();
  virtual bool IsPlaying(unsigned int source);
  // Release (true) or Stop (false) every source. Always false.
  virtual bool StopAll(bool release);
  // With keep set and the handle playing, nothing happens; otherwise the old
  // handle is released and the file loaded into it and played.
  virtual bool PlaySound(unsigned int& source, const std::wstring& fileName, bool loop, bool keep);
  // PlaySound of <prefix><n>.ogg, n random in 1..count.
  virtual bool PlayRandom(unsigned int& source, const std::wstring& prefix, int count, bool loop,
                          bool keep);
  // PlaySound of <prefix><index + 1>.ogg.
  virtual bool PlayNumbered(unsigned int& source, const std::wstring& prefix, int index, bool loop,
                            bool keep);
  // Loads the file as the music source (releasing the old one when asked) at
  // the music volume and plays it looping.
  virtual bool PlayMusic(const std::wstring& fileName, bool releaseOld);
  virtual unsigned int GetMusicSource();
  // Off while the window has no focus: nothing is refilled.
  virtual void SetStreamingEnabled(bool enabled);

  // 3-D parameters; the game plays everything unpositioned.
  virtual void SetListenerPosition(float x, float y, float z);
  virtual void SetListenerVelocity(float x, float y, float z);
  // The "at" vector; "up" stays (0, -1, 0).
  virtual void SetListenerOrientation(float x, float y, float z);
  virtual void SetSourcePosition(unsigned int source, float x, float y, float z);
  virtual void SetSourceVelocity(unsigned int source, float x, float y, float z);
  virtual void SetSourceOrientation(unsigned int source, float x, float y, float z);
  virtual void SetMaxDistance(unsigned int source, float distance);
  virtual void SetReferenceDistance(unsigned int source, float distance);
  virtual void SetRolloffFactor(unsigned int source, float factor);

  // One pass of the streaming thread (it calls this every 50 ms).
  void UpdateStreams();
  // Ends the streaming thread after its current pass; waits for it.
  void StopStreamingThread();
  // False when the handle is unknown.
  bool Test_GetStreamState(unsigned int source, kaSoundStreamState& state);

  kaSound(const kaSound&) = delete;
  kaSound& operator=(const kaSound&) = delete;

 private:
  bool LoadDecoder();
  bool OpenAudioDevice();
  unsigned int OpenStream(const std::wstring& fileName);
  kaSoundStream* Find(unsigned int source);
  void StreamingThread();

  std::atomic<unsigned int> mMusicSource{0};
  std::atomic<float> mSoundsVolume{1.0f};
  std::atomic<float> mMusicVolume{1.0f};
  std::thread mThread;
  std::recursive_mutex mLock;
  std::atomic<bool> mStop{false};
  std::atomic<bool> mStreamingEnabled{true};
  std::map<unsigned int, std::unique_ptr<kaSoundStream>> mStreams;
  std::unique_ptr<kaVorbisLibrary> mDecoder;
  std::unique_ptr<kaSoundDevice> mDevice;
  std::string mDecoderName;
};

// The service; the first call creates a kaSound that has opened nothing yet.
// After DeleteSound it answers a silent kaSoundDummy, so late callers during
// shutdown never re-open the device.
kaSound* GetSound();
// Stops and deletes the current service; a kaSoundDummy takes its place.
void InstallDummySound();
// Tests only: the current service is stopped and deleted and this one takes
// its place (null: back to "not created yet").
void InstallSoundForTest(std::unique_ptr<kaSound> sound);
// Shutdown: stops the streaming thread, then deletes the service.
void DeleteSound();
// Tests only: deletes the service and lets the next GetSound make a real
// one again, as in a new process.
void ResetSoundForTest();
