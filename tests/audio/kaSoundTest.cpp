// The sound service on OpenAL Soft's null device (set by the test main):
// loading, streaming, looping, volumes, pausing and the numbered files.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "AudioTestUtil.h"
#include "TestFolders.h"
#include "audio/kaSound.h"
#include "audio/kaSoundDummy.h"

namespace {

const wchar_t* kTone = L"Media\\Audio\\test_tone.ogg";  // 1 s, mono, 22050 Hz
const wchar_t* kLoop = L"Media/Audio/test_loop.ogg";    // 0.3 s, stereo, 22050 Hz
const wchar_t* kStereo = L"Media/Audio/test_stereo.ogg";
// A stem without number or extension: PlayRandom and PlayNumbered add both, so index 0 becomes
// click1.ogg.
const wchar_t* kClick = L"Media/Audio/click";

// A new service per test means volumes start at 1 and no music is set, whatever an earlier test
// did.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);
    sound_ = std::make_unique<kaSound>();
    ASSERT_TRUE(sound_->Init());
  }
  // Tests may end with sounds loaded or still playing, so destroying the service has to cope with
  // live sources and a running stream.
  void TearDown() override { sound_.reset(); }

  // Uses EXPECT because gtest's ASSERT macros need a function returning void. An unknown handle
  // therefore fails the test but still returns a state, and the caller carries on.
  kaSoundStreamState State(unsigned int source) {
    kaSoundStreamState state;
    EXPECT_TRUE(sound_->Test_GetStreamState(source, state)) << "unknown handle " << source;
    return state;
  }

  std::unique_ptr<kaSound> sound_;
};

// One file with the stream layout expected of it. bufferSize is a quarter second of 16-bit
// samples, rounded down to whole frames (one sample per channel).
struct FormatCase {
  const wchar_t* name;
  int channels;
  long rate;
  long long frames;
  int bufferSize;
  int queued;  // buffers holding audio right after loading
};

TEST_F(SoundTest, LoadPicksFormatAndQueuesWithoutPlaying) {
  // For the stereo loop, a quarter second is 22050 * 4 / 4 = 22050 bytes, cut to 22048 because a
  // frame takes 4 bytes. Its 6615 frames make 26460 bytes: one full buffer and 4412 more, so 2 are
  // queued. The quad file has 88200 bytes against 2 * 44096 = 88192, so a third buffer holds a
  // single frame. No more than 4 are queued on loading.
  const FormatCase cases[] = {
      // 22050 / 2 is odd: one byte less keeps whole samples.
      {kTone, 1, 22050, 22050, 11024, 4},
      {kStereo, 2, 44100, 44100, 44100, 4},
      {kLoop, 2, 22050, 6615, 22048, 2},  // 250 ms and the 50 ms rest
      {L"Media/Audio/test_quad.ogg", 4, 22050, 11025, 44096, 3},
      {L"Media/Audio/test_surround.ogg", 6, 22050, 22050, 66144, 4},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
    unsigned int source = sound_->Load(c.name);
    ASSERT_NE(source, 0u);
    const kaSoundStreamState state = State(source);
    EXPECT_EQ(state.channels, c.channels);
    EXPECT_EQ(state.rate, c.rate);
    EXPECT_EQ(state.totalFrames, c.frames);
    EXPECT_EQ(state.bufferSize, c.bufferSize);
    EXPECT_EQ(state.queuedBuffers, c.queued);
    EXPECT_TRUE(state.stopped);
    EXPECT_FALSE(state.sourcePlaying);
    EXPECT_FALSE(sound_->IsPlaying(source));
    // Loaded but never played: a streaming pass must not start it.
    sound_->UpdateStreams();
    EXPECT_FALSE(State(source).sourcePlaying);
    // Release takes the handle by reference and sets it to 0, so the caller is not left with a
    // stale number.
    EXPECT_TRUE(sound_->Release(source));
    EXPECT_EQ(source, 0u);
  }
}

TEST_F(SoundTest, NonLoopingSoundEndsMarkedStoppedAndStaysLoaded) {
  unsigned int source = sound_->Load(kTone);
  ASSERT_TRUE(sound_->Play(source, false));
  EXPECT_TRUE(sound_->IsPlaying(source));
  // One second of sound is more than four buffers: the last frames come from a refill.
  ASSERT_TRUE(WaitFor([&] { return !sound_->IsPlaying(source); }, 3000));
  sound_->UpdateStreams();  // marked within one pass after the source ran out
  kaSoundStreamState state = State(source);
  EXPECT_TRUE(state.stopped);
  EXPECT_FALSE(state.sourcePlaying);
  // 22050 mono frames of 2 bytes: the whole file was queued exactly once. Four buffers of 11024
  // hold 44096 bytes, so the last 4 need at least one refill.
  EXPECT_EQ(state.bytesQueued, 22050 * 2);
  EXPECT_GE(state.refills, 1);

  // The handle stays valid until released.
  EXPECT_FLOAT_EQ(sound_->GetVolume(source), 1.0f);
  // Copied first because Release clears the variable it is given. The second call shows that a
  // handle already released is refused, yet still set to 0.
  unsigned int copy = source;
  EXPECT_TRUE(sound_->Release(source));
  EXPECT_EQ(source, 0u);
  EXPECT_FALSE(sound_->Release(copy));
  EXPECT_EQ(copy, 0u);
}

TEST_F(SoundTest, LoopKeepsPlayingAcrossPassesUntilStopped) {
  unsigned int source = sound_->Load(kLoop);
  // Before Play the stream does not know it will loop, so only the file's own two buffers are
  // queued.
  EXPECT_EQ(State(source).queuedBuffers, 2);
  ASSERT_TRUE(sound_->Play(source, true));
  // Once it loops, the buffers the short sound left unused fill up too:
  // a 50 ms partial buffer alone would be too little ahead of the player.
  sound_->UpdateStreams();
  EXPECT_EQ(State(source).queuedBuffers, 4);
  // Bytes in one turn of the loop: 6615 frames of 2 channels and 2 bytes, or 26460.
  const long long loopBytes = 6615 * 4;
  bool alwaysPlaying = true;
  // Nothing here calls UpdateStreams, so the service has to keep the queue filled by itself.
  // Sampling every 20 ms and keeping any false result catches a gap between turns that one check
  // at the end would miss.
  for (int i = 0; i < 60; ++i) {  // 1.2 s, four times the loop
    SleepMs(20);
    alwaysPlaying = alwaysPlaying && sound_->IsPlaying(source);
  }
  EXPECT_TRUE(alwaysPlaying);
  kaSoundStreamState state = State(source);
  // About four turns play in this time; asking for more than three leaves room for scheduling
  // delays.
  EXPECT_GT(state.bytesQueued, 3 * loopBytes);
  EXPECT_GE(state.refills, 4);
  EXPECT_TRUE(state.loop);

  EXPECT_TRUE(sound_->Stop(source));
  EXPECT_FALSE(sound_->IsPlaying(source));
  const long long stoppedAt = State(source).bytesQueued;
  SleepMs(150);
  EXPECT_EQ(State(source).bytesQueued, stoppedAt);  // a stopped stream is not refilled
  EXPECT_TRUE(sound_->Play(source, true));
  EXPECT_TRUE(sound_->IsPlaying(source));
}

TEST_F(SoundTest, StreamingDisabledRunsDryAndResumes) {
  unsigned int source = sound_->Load(kLoop);
  ASSERT_TRUE(sound_->Play(source, true));
  SleepMs(100);
  sound_->SetStreamingEnabled(false);
  // Read after streaming is switched off, so refills made during the first 100 ms belong to the
  // baseline.
  const long long before = State(source).bytesQueued;
  // At most 300 ms are queued: the source runs dry.
  EXPECT_TRUE(WaitFor([&] { return !sound_->IsPlaying(source); }, 1500));
  // The switch must also hold for a direct pass, not just for the background one.
  sound_->UpdateStreams();
  EXPECT_EQ(State(source).bytesQueued, before);
  EXPECT_FALSE(State(source).stopped);  // ran dry, not stopped by anyone

  sound_->SetStreamingEnabled(true);
  // No second Play is needed: the stream is not marked stopped, so a pass refills and restarts it.
  // After Stop the same pass leaves a stream alone, which is why the two states must stay
  // distinct.
  EXPECT_TRUE(WaitFor([&] { return sound_->IsPlaying(source); }, 500));
  EXPECT_GT(State(source).bytesQueued, before);
}

TEST_F(SoundTest, SoundsVolumeLeavesTheMusicAlone) {
  unsigned int a = sound_->Load(kTone);
  unsigned int b = sound_->Load(kLoop);
  ASSERT_TRUE(sound_->PlayMusic(kStereo, true));
  const unsigned int music = sound_->GetMusicSource();
  ASSERT_NE(music, 0u);
  EXPECT_TRUE(sound_->IsPlaying(music));
  EXPECT_TRUE(State(music).loop);

  sound_->SetSoundsVolume(0.5f);
  EXPECT_FLOAT_EQ(sound_->GetSoundsVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(a), 0.5f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(b), 0.5f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(music), 1.0f);
  // Loaded after the change: a new sound starts at the current sounds volume, not at 1.
  unsigned int c = sound_->Load(kTone);
  EXPECT_FLOAT_EQ(sound_->GetVolume(c), 0.5f);

  sound_->SetMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(sound_->GetMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(music), 0.25f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(a), 0.5f);
  // The music volume belongs to the service rather than to one source, so the next piece starts
  // with it too.
  ASSERT_TRUE(sound_->PlayMusic(kLoop, true));
  EXPECT_FLOAT_EQ(sound_->GetVolume(sound_->GetMusicSource()), 0.25f);

  // A single sound can depart from the group volume that was set before.
  sound_->SetVolume(a, 0.75f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(a), 0.75f);
  sound_->SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(sound_->GetMasterVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(12345u), 0.0f);
  sound_->SetVolume(12345u, 0.5f);  // unknown: nothing happens
}

TEST_F(SoundTest, VolumesAreClampedToZeroToOne) {
  // NaN compares false with everything, so a clamp made only of "below 0" and "above 1" tests
  // would let it through; it has to end as 0. Infinity ends as 1, just like 7.
  const struct {
    float given;
    float stored;
  } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f},          {0.3f, 0.3f},    {1.0f, 1.0f},
               {7.0f, 1.0f},  {std::nanf(""), 0.0f}, {INFINITY, 1.0f}};
  unsigned int a = sound_->Load(kTone);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    sound_->SetSoundsVolume(c.given);
    EXPECT_FLOAT_EQ(sound_->GetSoundsVolume(), c.stored);
    EXPECT_FLOAT_EQ(sound_->GetVolume(a), c.stored);
    sound_->SetMusicVolume(c.given);
    EXPECT_FLOAT_EQ(sound_->GetMusicVolume(), c.stored);
    sound_->SetVolume(a, c.given);
    EXPECT_FLOAT_EQ(sound_->GetVolume(a), c.stored);
  }
}

TEST_F(SoundTest, MusicHandleIsForgottenWhenReleased) {
  ASSERT_TRUE(sound_->PlayMusic(kLoop, true));
  const unsigned int first = sound_->GetMusicSource();
  // Without releasing, the old music plays on and belongs to the caller.
  ASSERT_TRUE(sound_->PlayMusic(kStereo, false));
  const unsigned int second = sound_->GetMusicSource();
  EXPECT_NE(first, second);
  EXPECT_TRUE(sound_->IsPlaying(first));
  // The second argument decides the fate of the current music: true releases it, whereas the false
  // above left the first piece playing. Only the current piece is affected, so the first one
  // survives this call as well.
  ASSERT_TRUE(sound_->PlayMusic(kLoop, true));
  const unsigned int third = sound_->GetMusicSource();
  EXPECT_EQ(State(third).fileName, kLoop);
  kaSoundStreamState state;
  // OpenAL may hand the freed name straight to the new source. The old handle is then valid again
  // and proves nothing, so the check is skipped.
  if (third != second) {
    EXPECT_FALSE(sound_->Test_GetStreamState(second, state));
  }
  EXPECT_TRUE(sound_->IsPlaying(first));

  // Release clears only this local copy; the service has to drop its own record of the music
  // handle separately.
  unsigned int music = sound_->GetMusicSource();
  EXPECT_TRUE(sound_->Release(music));
  EXPECT_EQ(sound_->GetMusicSource(), 0u);
  // A later sound may get the same OpenAL name; it must not count as music.
  unsigned int sound = sound_->Load(kTone);
  sound_->SetSoundsVolume(0.5f);
  // If the old handle still counted as music, this sound would be passed over and stay at 1.
  EXPECT_FLOAT_EQ(sound_->GetVolume(sound), 0.5f);
  EXPECT_FALSE(sound_->PlayMusic(L"Media/Audio/missing.ogg", true));
  EXPECT_EQ(sound_->GetMusicSource(), 0u);
}

TEST_F(SoundTest, PauseAllAndResumeAllTouchOnlyWhatPlays) {
  unsigned int a = sound_->Load(kLoop);
  unsigned int b = sound_->Load(kStereo);
  unsigned int idle = sound_->Load(kTone);
  ASSERT_TRUE(sound_->Play(a, true));
  ASSERT_TRUE(sound_->Play(b, true));

  sound_->PauseAll();
  // Pausing also marks the stream stopped, which keeps a streaming pass from restarting it. A
  // sound that was merely loaded is marked stopped too, so sourcePaused is what tells the two
  // apart when resuming.
  for (unsigned int s : {a, b}) {
    EXPECT_FALSE(sound_->IsPlaying(s));
    EXPECT_TRUE(State(s).sourcePaused);
    EXPECT_TRUE(State(s).stopped);
  }
  EXPECT_FALSE(State(idle).sourcePaused);
  const long long before = State(a).bytesQueued;
  SleepMs(400);  // a paused stream is neither refilled nor restarted
  EXPECT_EQ(State(a).bytesQueued, before);
  EXPECT_TRUE(State(a).sourcePaused);

  sound_->ResumeAll();
  EXPECT_TRUE(sound_->IsPlaying(a));
  EXPECT_TRUE(sound_->IsPlaying(b));
  EXPECT_FALSE(sound_->IsPlaying(idle));
  EXPECT_FALSE(State(idle).sourcePlaying);

  // The result is true both when pausing and when resuming, so it does not tell which of the two
  // happened.
  EXPECT_TRUE(sound_->TogglePause(a));
  EXPECT_TRUE(State(a).sourcePaused);
  EXPECT_FALSE(sound_->IsPlaying(a));
  EXPECT_TRUE(sound_->TogglePause(a));
  EXPECT_TRUE(sound_->IsPlaying(a));
  EXPECT_FALSE(sound_->TogglePause(0));
}

TEST_F(SoundTest, PlaySoundKeepLeavesAPlayingSoundAlone) {
  unsigned int source = 0;
  ASSERT_TRUE(sound_->PlaySound(source, kLoop, true, true));
  ASSERT_NE(source, 0u);
  // Lets the count grow well above that of a stream that has just started, so the two can be told
  // apart below.
  ASSERT_TRUE(WaitFor([&] { return State(source).refills >= 6; }, 3000));
  const int refills = State(source).refills;

  const unsigned int kept = source;
  EXPECT_TRUE(sound_->PlaySound(source, kLoop, true, true));
  EXPECT_EQ(source, kept);
  EXPECT_GE(State(source).refills, refills);  // the same stream, going on

  // With the last argument false the sound starts over. The new source may get the same handle
  // number, so the refill count is compared instead of the handle.
  EXPECT_TRUE(sound_->PlaySound(source, kLoop, true, false));
  ASSERT_NE(source, 0u);
  EXPECT_LT(State(source).refills, refills);  // a fresh stream from the start
  EXPECT_TRUE(sound_->IsPlaying(source));

  // A failed load leaves no handle behind.
  EXPECT_FALSE(sound_->PlaySound(source, L"Media/Audio/missing.ogg", false, false));
  EXPECT_EQ(source, 0u);
}

TEST_F(SoundTest, RandomAndNumberedFileNames) {
  std::set<std::wstring> seen;
  unsigned int source = 0;
  // Reseeding makes the picks repeatable. Comparing the whole set afterwards shows that all three
  // numbers turn up and that none falls outside 1 to 3.
  for (int seed = 1; seed <= 40; ++seed) {
    GetEngine()->Random_Seed(seed);
    ASSERT_TRUE(sound_->PlayRandom(source, kClick, 3, false, false));
    seen.insert(State(source).fileName);
  }
  EXPECT_EQ(seen, (std::set<std::wstring>{L"Media/Audio/click1.ogg", L"Media/Audio/click2.ogg",
                                          L"Media/Audio/click3.ogg"}));

  // Indexes count from 0 and file numbers from 1: index 2 plays click3.ogg, while index 3 asks for
  // click4.ogg, which fails and clears the handle left by the previous round.
  const struct {
    int index;
    const wchar_t* file;
  } numbered[] = {{0, L"Media/Audio/click1.ogg"}, {2, L"Media/Audio/click3.ogg"}, {3, nullptr}};
  for (const auto& c : numbered) {
    SCOPED_TRACE(c.index);
    const bool played = sound_->PlayNumbered(source, kClick, c.index, false, false);
    if (!c.file) {
      EXPECT_FALSE(played);
      EXPECT_EQ(source, 0u);
      continue;
    }
    ASSERT_TRUE(played);
    EXPECT_EQ(State(source).fileName, c.file);
  }
}

TEST_F(SoundTest, StopAllStopsOrReleasesEverySource) {
  unsigned int sources[5];
  for (unsigned int& s : sources) {
    s = sound_->Load(kLoop);
    ASSERT_TRUE(sound_->Play(s, true));
  }
  // The result is false although every source does stop, so it must not be read as a failure.
  EXPECT_FALSE(sound_->StopAll(false));
  kaSoundStreamState state;
  for (unsigned int s : sources) {
    EXPECT_FALSE(sound_->IsPlaying(s));
    EXPECT_TRUE(sound_->Test_GetStreamState(s, state));
  }
  // StopAll is not given the callers' variables, so these keep their old numbers after the
  // release; unlike with Release, clearing them is up to the caller.
  EXPECT_FALSE(sound_->StopAll(true));
  for (unsigned int s : sources) EXPECT_FALSE(sound_->Test_GetStreamState(s, state));
}

TEST_F(SoundTest, UnknownHandlesChangeNothing) {
  unsigned int none = 0;
  unsigned int stale = 999;
  EXPECT_FALSE(sound_->Play(0, false));
  EXPECT_FALSE(sound_->Stop(stale));
  EXPECT_FALSE(sound_->IsPlaying(stale));
  EXPECT_FALSE(sound_->Release(none));
  EXPECT_FALSE(sound_->Release(stale));
  // Even a handle the service never knew is set to 0.
  EXPECT_EQ(stale, 0u);
  sound_->SetSourcePosition(999, 1, 2, 3);
  sound_->SetRolloffFactor(999, 1);
  sound_->SetListenerPosition(0, 0, 0);
  sound_->SetListenerOrientation(0, 0, 1);
}

// Broken files fail to load without leaking or crashing; the leak check of
// the sanitized build sees every buffer that is not freed exactly once.
TEST_F(SoundTest, BrokenFilesFailCleanly) {
  // Taken before the base folder is switched below, because the damaged variants are all built
  // from the intact file.
  const std::string tone = PackFile(kTone);
  ASSERT_GT(tone.size(), 1000u);
  const std::string base = MakeTestFolder("broken");
  // The huge rate would need 6 * 2 * 2147483647 bytes a second, far beyond 32 bits, so it has to
  // be refused before any buffer size is worked out from it.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "this is not an ogg file at all"},
      {"headers_cut", tone.substr(0, 60)},
      {"setup_cut", tone.substr(0, 200)},
      {"three_channels", WithFormat(tone, 3, 22050)},
      {"rate_zero", WithFormat(tone, 1, 0)},
      {"rate_huge", WithFormat(tone, 6, 0x7FFFFFFF)},
      {"rate_too_high", WithFormat(tone, 1, 192001)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteTestFile(base + "/Media/Broken/" + c.name + ".ogg", c.bytes));
  }
  GetEngine()->Test_SetBaseFolder(base);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("Media/Broken/") + c.name + ".ogg";
    EXPECT_EQ(sound_->Load(std::wstring(name.begin(), name.end())), 0u);
  }
  EXPECT_EQ(sound_->Load(L"Media/Broken/missing.ogg"), 0u);

  // The crafted header itself is sound: the same rewrite with the true format loads.
  ASSERT_TRUE(WriteTestFile(base + "/Media/Broken/same.ogg", WithFormat(tone, 1, 22050)));
  unsigned int same = sound_->Load(L"Media/Broken/same.ogg");
  EXPECT_NE(same, 0u);
  sound_->Release(same);

  // Cut or damaged after the headers: whether the decoder accepts it is its
  // business; a source it gives plays what it can and ends.
  const size_t audio = tone.find("OggS", 100);
  ASSERT_NE(audio, std::string::npos);
  std::string damaged = tone;
  // Overwrites 64 bytes with a fixed pattern, so each run damages the file in the same way. Ogg
  // pages carry a checksum, which lets a decoder notice.
  for (size_t i = audio + 100; i < audio + 164; ++i) damaged[i] = char(i * 7);
  const struct {
    const char* name;
    std::string bytes;
  } partial[] = {
      {"headers_only", tone.substr(0, audio)},
      {"audio_cut", tone.substr(0, audio + (tone.size() - audio) / 2)},
      {"audio_damaged", damaged},
  };
  for (const auto& c : partial) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("Media/Broken/") + c.name + ".ogg";
    ASSERT_TRUE(WriteTestFile(base + "/" + name, c.bytes));
    unsigned int source = sound_->Load(std::wstring(name.begin(), name.end()));
    // Refusing the file is as good a result as loading it; only a source that was handed out has
    // to play to its end and be released.
    if (source == 0) continue;
    ASSERT_TRUE(sound_->Play(source, false));
    EXPECT_TRUE(WaitFor([&] { return !sound_->IsPlaying(source); }, 3000));
    EXPECT_TRUE(sound_->Release(source));
  }
}

TEST(SoundWithoutDecoder, InitFailsAndNothingLoads) {
  ASSERT_NE(GetEngine(), nullptr);
  // Whichever name makes Init fail, the object must stay usable: later calls report failure
  // instead of reaching for a decoder.
  for (const char* decoder : {"libvorbisfile-missing.so.3", "./libvorbisfile.so.3", ""}) {
    SCOPED_TRACE(decoder);
    kaSound sound(decoder);
    EXPECT_FALSE(sound.Init());
    EXPECT_EQ(sound.Load(kTone), 0u);
    EXPECT_FALSE(sound.Play(0, false));
  }
  kaSound never;  // never initialised: silent and safe
  // Starts non-zero to show that a failed PlaySound clears the handle.
  unsigned int source = 1;
  EXPECT_EQ(never.Load(kTone), 0u);
  EXPECT_FALSE(never.PlaySound(source, kTone, false, false));
  EXPECT_EQ(source, 0u);
}

TEST(SoundDummy, AcceptsEverythingAndPlaysNothing) {
  kaSoundDummy dummy;
  unsigned int source = 5;
  EXPECT_TRUE(dummy.Init());
  EXPECT_EQ(dummy.Load(kTone), 0u);
  EXPECT_TRUE(dummy.Play(source, true));
  EXPECT_TRUE(dummy.Stop(source));
  EXPECT_TRUE(dummy.TogglePause(source));
  EXPECT_TRUE(dummy.PlaySound(source, kTone, false, false));
  EXPECT_TRUE(dummy.PlayRandom(source, kClick, 3, false, false));
  EXPECT_TRUE(dummy.PlayNumbered(source, kClick, 0, false, false));
  EXPECT_TRUE(dummy.PlayMusic(kLoop, true));
  EXPECT_TRUE(dummy.StopAll(true));
  EXPECT_TRUE(dummy.Release(source));
  EXPECT_FALSE(dummy.IsPlaying(source));
  EXPECT_EQ(dummy.GetMusicSource(), 0u);
  dummy.SetSoundsVolume(0.5f);
  dummy.SetMusicVolume(0.5f);
  dummy.SetMasterVolume(0.5f);
  dummy.SetVolume(source, 0.5f);
  // The volumes set just above are not kept: the getters return 0.
  EXPECT_EQ(dummy.GetSoundsVolume(), 0.0f);
  EXPECT_EQ(dummy.GetMusicVolume(), 0.0f);
  EXPECT_EQ(dummy.GetMasterVolume(), 0.0f);
  EXPECT_EQ(dummy.GetVolume(source), 0.0f);
  dummy.PauseAll();
  dummy.ResumeAll();
  dummy.SetStreamingEnabled(false);
  dummy.SetListenerPosition(1, 2, 3);
  dummy.SetSourcePosition(source, 1, 2, 3);
  dummy.UpdateStreams();
}

TEST(SoundService, LifecycleEndsSilent) {
  ASSERT_NE(GetEngine(), nullptr);
  kaSound* first = GetSound();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetSound(), first);
  EXPECT_EQ(dynamic_cast<kaSoundDummy*>(first), nullptr);
  ASSERT_TRUE(first->Init());
  unsigned int source = 0;
  ASSERT_TRUE(first->PlaySound(source, kLoop, true, false));

  // Replaced while a sound streams: the thread ends before the service goes.
  InstallDummySound();
  // The pointer in first must not be used from here on, as the service it pointed to has been
  // replaced.
  ASSERT_NE(dynamic_cast<kaSoundDummy*>(GetSound()), nullptr);
  EXPECT_EQ(GetSound()->Load(kTone), 0u);

  DeleteSound();
  kaSound* late = GetSound();  // a late caller in shutdown gets silence, not a new device
  ASSERT_NE(dynamic_cast<kaSoundDummy*>(late), nullptr);
  EXPECT_TRUE(late->PlaySound(source, kTone, false, false));
  DeleteSound();
}

}  // namespace
