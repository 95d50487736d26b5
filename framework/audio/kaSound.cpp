/*
 * Runs the streams of a map keyed by their OpenAL source name, which is also the handle callers
 * hold. Init loads the decoder, opens the device and starts a thread that refills the streams;
 * Load adds a stream, Play starts it and Release erases it. One mutex guards the map and the
 * OpenAL calls on its sources; it is recursive because public methods call each other while
 * holding it. Each stream's stopped flag tells the thread to leave it alone. The functions at the
 * end manage the single service instance and join its thread before deleting it.
 */
#include "audio/kaSound.h"

#include <al.h>
#include <alc.h>

#include <chrono>
#include <vector>

#include "audio/kaSoundDummy.h"
#include "audio/kaSoundStream.h"
#include "audio/kaVorbisLibrary.h"
#include "kaEngine.h"

// Plain handles without a destructor of their own: ~kaSound closes them, since the order matters.
// mDevice is set only once the context is current, so a non-null mDevice means OpenAL calls can be
// made.
struct kaSoundDevice {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

namespace {

// Negative gains are refused by OpenAL; NaN counts as silence.
float ClampGain(float v) {
  // Comparisons with NaN are false, so a test for v <= 0 would let NaN through. Here -0.2 and NaN
  // give 0, and 1.7 gives 1.
  if (!(v > 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}

// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaSound* gSound = nullptr;
// Makes GetSound tell "not created yet" from "already shut down" while gSound is null.
bool gSoundDeleted = false;

}  // namespace

kaSound::kaSound(const char* decoderLibrary)
    : mDecoder(std::make_unique<kaVorbisLibrary>()),
      mDecoderName(decoderLibrary ? decoderLibrary : "") {}

kaSound::~kaSound() {
  // Teardown runs against the order of Init: the thread goes first because it uses the streams,
  // then the streams while decoder and context still exist, then the decoder, and the device last.
  StopStreamingThread();
  kaSound::StopAll(true);
  mDecoder->Unload();
  if (mDevice) {
    // A context has to be released as the current one before it can be destroyed.
    alcMakeContextCurrent(nullptr);
    if (mDevice->context) alcDestroyContext(mDevice->context);
    if (mDevice->device) alcCloseDevice(mDevice->device);
    mDevice.reset();
  }
}

bool kaSound::Init() {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  // A joinable thread means an earlier Init succeeded. After a failed Init, a further call repeats
  // only the steps that are not done yet.
  if (mThread.joinable()) return true;
  if (!LoadDecoder()) return false;
  if (!OpenAudioDevice()) return false;
  // StopStreamingThread leaves mStop true, and a new thread would end at once without this reset.
  // The thread's first pass waits for mLock until Init returns.
  mStop = false;
  mThread = std::thread(&kaSound::StreamingThread, this);
  return true;
}

bool kaSound::LoadDecoder() { return mDecoder->IsLoaded() || mDecoder->Load(mDecoderName); }

bool kaSound::OpenAudioDevice() {
  if (mDevice) return true;
  // Older systems know a software device by this name; OpenAL Soft does not,
  // so its default device is the usual answer.
  ALCdevice* device = alcOpenDevice("Generic Software");
  if (!device) device = alcOpenDevice(nullptr);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  mDevice = std::make_unique<kaSoundDevice>();
  mDevice->device = device;
  mDevice->context = context;

  alListenerf(AL_GAIN, 1.0f);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  // The first three numbers are "at" (+z), the last three "up" (-y), which suits a y axis pointing
  // down. Right is at x up = (1, 0, 0), so sources with a larger x are heard further right.
  const ALfloat orientation[6] = {0.0f, 0.0f, 1.0f, 0.0f, -1.0f, 0.0f};
  alListenerfv(AL_ORIENTATION, orientation);
  return true;
}

void kaSound::StreamingThread() {
  while (!mStop.load()) {
    UpdateStreams();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Takes no lock on purpose: the thread may be waiting for mLock in UpdateStreams, and joining it
// while holding that lock would deadlock. Once joined, the thread is no longer joinable, so a
// second call does nothing.
void kaSound::StopStreamingThread() {
  if (!mThread.joinable()) return;
  mStop = true;
  mThread.join();
}

void kaSound::UpdateStreams() {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (!mStreamingEnabled) return;
  for (auto& [source, stream] : mStreams) {
    if (!stream->stopped) stream->Update();
  }
}

// Call it with mLock held, and use the result only as long as the lock is: Release destroys the
// stream.
kaSoundStream* kaSound::Find(unsigned int source) {
  if (source == 0) return nullptr;
  auto it = mStreams.find(source);
  return it == mStreams.end() ? nullptr : it->second.get();
}

unsigned int kaSound::OpenStream(const std::wstring& fileName) {
  if (!mDevice || !mDecoder->IsLoaded()) return 0;
  auto stream = std::make_unique<kaSoundStream>(*mDecoder);
  if (!stream->Open(fileName)) return 0;
  const unsigned int source = stream->Source();
  // A name must stand for one stream only; emplace would keep the old entry and drop the new
  // stream.
  if (mStreams.count(source)) return 0;
  mStreams.emplace(source, std::move(stream));
  return source;
}

unsigned int kaSound::Load(const std::wstring& fileName) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  const unsigned int source = OpenStream(fileName);
  // Sources start at the sounds volume; PlayMusic then overwrites it for the music.
  if (source) alSourcef(source, AL_GAIN, mSoundsVolume);
  return source;
}

bool kaSound::Play(unsigned int source, bool loop) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  kaSoundStream* stream = Find(source);
  if (!stream) return false;
  stream->stopped = false;
  stream->loop = loop;
  alSourcePlay(source);
  return true;
}

bool kaSound::Stop(unsigned int source) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  kaSoundStream* stream = Find(source);
  if (!stream) return false;
  alSourceStop(source);
  stream->stopped = true;
  return true;
}

bool kaSound::Release(unsigned int& source) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  // The caller's variable is cleared before the lookup, so the copy is needed for the map and for
  // the music check below.
  const unsigned int handle = source;
  source = 0;
  auto it = handle ? mStreams.find(handle) : mStreams.end();
  if (it == mStreams.end()) return false;
  mStreams.erase(it);
  // OpenAL hands out freed source names again: a stale music handle would
  // make the next sound the music.
  if (mMusicSource == handle) mMusicSource = 0;
  return true;
}

bool kaSound::TogglePause(unsigned int source) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  kaSoundStream* stream = Find(source);
  if (!stream) return false;
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Only a paused source starts again. In any other state the stream is marked stopped, which
  // keeps the streaming pass away from it.
  if (state == AL_PAUSED) {
    stream->stopped = false;
    alSourcePlay(source);
  } else {
    stream->stopped = true;
    alSourcePause(source);
  }
  return true;
}

void kaSound::PauseAll() {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  for (auto& [source, stream] : mStreams) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Sources that are not playing keep their state and flag, so ResumeAll will not start a sound
    // that had been stopped or never played.
    if (state == AL_PLAYING) {
      alSourcePause(source);
      stream->stopped = true;
    }
  }
}

void kaSound::ResumeAll() {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  for (auto& [source, stream] : mStreams) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Restarts every paused source, including those paused one by one through TogglePause.
    if (state == AL_PAUSED) {
      alSourcePlay(source);
      stream->stopped = false;
    }
  }
}

bool kaSound::IsPlaying(unsigned int source) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  kaSoundStream* stream = Find(source);
  if (!stream || stream->stopped) return false;
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

bool kaSound::StopAll(bool release) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  // Release erases from the map: walk a copy of the handles.
  std::vector<unsigned int> sources;
  sources.reserve(mStreams.size());
  for (const auto& entry : mStreams) sources.push_back(entry.first);
  for (unsigned int source : sources) {
    if (release) {
      // The qualified call stays in this class even if a derived service overrides Release. It
      // clears only the loop's copy; callers' own handles keep their old value.
      kaSound::Release(source);
    } else {
      kaSound::Stop(source);
    }
  }
  return false;
}

bool kaSound::PlaySound(unsigned int& source, const std::wstring& fileName, bool loop, bool keep) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (keep && IsPlaying(source)) return true;
  // Release sets the handle to 0. If Load then fails, the handle stays 0 and Play returns false
  // for it.
  Release(source);
  source = Load(fileName);
  return Play(source, loop);
}

bool kaSound::PlayRandom(unsigned int& source, const std::wstring& prefix, int count, bool loop,
                         bool keep) {
  HGE* engine = GetEngine();
  // Without an engine the first file is taken. The number is drawn before keep is looked at, so a
  // draw is used up even when the old sound plays on.
  const int n = engine ? engine->Random_Int(1, count) : 1;
  return PlaySound(source, prefix + std::to_wstring(n) + L".ogg", loop, keep);
}

bool kaSound::PlayNumbered(unsigned int& source, const std::wstring& prefix, int index, bool loop,
                           bool keep) {
  // The index counts from 0 and the files from 1: index 0 with prefix "step" plays step1.ogg.
  return PlaySound(source, prefix + std::to_wstring(index + 1) + L".ogg", loop, keep);
}

bool kaSound::PlayMusic(const std::wstring& fileName, bool releaseOld) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (releaseOld) {
    // Release needs a plain variable, not the atomic member, and resets mMusicSource itself.
    // Without releaseOld the old stream stays loaded, and releasing it is up to the caller.
    unsigned int old = mMusicSource;
    Release(old);
  }
  const unsigned int source = Load(fileName);
  mMusicSource = source;
  if (source) alSourcef(source, AL_GAIN, mMusicVolume);
  return Play(source, true);
}

unsigned int kaSound::GetMusicSource() { return mMusicSource; }

void kaSound::SetStreamingEnabled(bool enabled) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  mStreamingEnabled = enabled;
}

float kaSound::GetMasterVolume() {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (!mDevice) return 0.0f;
  ALfloat gain = 0.0f;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

void kaSound::SetMasterVolume(float volume) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (mDevice) alListenerf(AL_GAIN, volume);
}

float kaSound::GetSoundsVolume() { return mSoundsVolume; }

void kaSound::SetSoundsVolume(float volume) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  mSoundsVolume = ClampGain(volume);
  for (const auto& entry : mStreams) {
    // The music is left out because it follows mMusicVolume.
    if (entry.first != mMusicSource) alSourcef(entry.first, AL_GAIN, mSoundsVolume);
  }
}

float kaSound::GetVolume(unsigned int source) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (!Find(source)) return 0.0f;
  ALfloat gain = 0.0f;
  alGetSourcef(source, AL_GAIN, &gain);
  return gain;
}

// Changes this source alone and is not remembered: the next SetSoundsVolume or SetMusicVolume that
// covers the source overwrites it.
void kaSound::SetVolume(unsigned int source, float gain) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (Find(source)) alSourcef(source, AL_GAIN, ClampGain(gain));
}

float kaSound::GetMusicVolume() { return mMusicVolume; }

void kaSound::SetMusicVolume(float volume) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  mMusicVolume = ClampGain(volume);
  if (Find(mMusicSource)) alSourcef(mMusicSource, AL_GAIN, mMusicVolume);
}

void kaSound::SetListenerPosition(float x, float y, float z) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (mDevice) alListener3f(AL_POSITION, x, y, z);
}

void kaSound::SetListenerVelocity(float x, float y, float z) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (mDevice) alListener3f(AL_VELOCITY, x, y, z);
}

void kaSound::SetListenerOrientation(float x, float y, float z) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  const ALfloat orientation[6] = {x, y, z, 0.0f, -1.0f, 0.0f};
  if (mDevice) alListenerfv(AL_ORIENTATION, orientation);
}

void kaSound::SetSourcePosition(unsigned int source, float x, float y, float z) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  // A known source implies an open device, because OpenStream refuses to work without one; the
  // source setters therefore test only Find.
  if (Find(source)) alSource3f(source, AL_POSITION, x, y, z);
}

void kaSound::SetSourceVelocity(unsigned int source, float x, float y, float z) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (Find(source)) alSource3f(source, AL_VELOCITY, x, y, z);
}

void kaSound::SetSourceOrientation(unsigned int source, float x, float y, float z) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (Find(source)) alSource3f(source, AL_DIRECTION, x, y, z);
}

// Beyond this distance the sound gets no quieter. With reference distance 1, rolloff 1 and maximum
// 4, the gain factor is 1/4 at distance 4 and still 1/4 at 10.
void kaSound::SetMaxDistance(unsigned int source, float distance) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (Find(source)) alSourcef(source, AL_MAX_DISTANCE, distance);
}

void kaSound::SetReferenceDistance(unsigned int source, float distance) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (Find(source)) alSourcef(source, AL_REFERENCE_DISTANCE, distance);
}

void kaSound::SetRolloffFactor(unsigned int source, float factor) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  if (Find(source)) alSourcef(source, AL_ROLLOFF_FACTOR, factor);
}

bool kaSound::Test_GetStreamState(unsigned int source, kaSoundStreamState& state) {
  std::lock_guard<std::recursive_mutex> lock(mLock);
  kaSoundStream* stream = Find(source);
  if (!stream) return false;
  stream->Fill(state);
  return true;
}

kaSound* GetSound() {
  if (!gSound) {
    if (gSoundDeleted) {
      gSound = new kaSoundDummy();
    } else {
      gSound = new kaSound();
    }
  }
  return gSound;
}

void InstallDummySound() {
  // The thread is joined while the object is still whole, before a derived destructor can run.
  if (gSound) gSound->StopStreamingThread();
  delete gSound;
  gSound = new kaSoundDummy();
}

void InstallSoundForTest(std::unique_ptr<kaSound> sound) {
  if (gSound) gSound->StopStreamingThread();
  delete gSound;
  gSound = sound.release();
  // Clearing the flag lets GetSound create a real service again when null was passed.
  gSoundDeleted = false;
}

void DeleteSound() {
  if (gSound) gSound->StopStreamingThread();
  delete gSound;
  gSound = nullptr;
  gSoundDeleted = true;
}

void ResetSoundForTest() { InstallSoundForTest(nullptr); }
