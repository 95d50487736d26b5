// The music player on the real sound service (OpenAL Soft's null device, set
// by the test main): cross-fade gains frame by frame, the release of the old
// streams, a long first frame, volume changes, pausing and resuming.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SoundsMusic.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "kaEngine.h"

namespace {

const wchar_t* kMenu = L"Media\\Audio\\mainMenu.ogg";
const wchar_t* kWorkshop = L"Media\\Audio\\workshop.ogg";

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pack, with the pieces the pack builder makes.
    ASSERT_NE(GetEngine(), nullptr);
    // A service of its own: an earlier test may have shut one down.
    InstallSoundForTest(std::make_unique<kaSound>());
    sound_ = GetSound();
    ASSERT_TRUE(sound_->Init());
    sound_->SetMusicVolume(0.8f);
    player_ = GetMusicPlayer();
  }
  void TearDown() override {
    DeleteMusicPlayer();
    InstallSoundForTest(nullptr);
  }

  bool Loaded(unsigned int source) {
    kaSoundStreamState state;
    return source != 0 && sound_->Test_GetStreamState(source, state);
  }

  kaSound* sound_ = nullptr;
  kaMusicPlayer* player_ = nullptr;
};

TEST_F(MusicTest, PiecesAreShortStereoLoops) {
  const std::vector<Sound> pieces = MusicSounds();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].name, "Media/Audio/mainMenu.ogg");
  EXPECT_EQ(pieces[1].name, "Media/Audio/workshop.ogg");
  for (const Sound& piece : pieces) {
    SCOPED_TRACE(piece.name);
    EXPECT_EQ(piece.channels, 2);
    EXPECT_EQ(piece.rate, 22050);
    EXPECT_GE(piece.frames, 8L * 22050);
    EXPECT_LE(piece.frames, 15L * 22050);
    // Both ends silent, so the loop joins without a click; never clipped.
    const auto samples = SynthesiseSound(piece);
    float peak = 0.0f;
    for (const auto& channel : samples) {
      EXPECT_NEAR(channel.front(), 0.0f, 1e-3f);
      EXPECT_NEAR(channel.back(), 0.0f, 1e-3f);
      for (float v : channel) peak = std::max(peak, std::abs(v));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1.0f);
  }
}

TEST_F(MusicTest, FirstPlayStartsAtTheMusicVolumeWithoutFade) {
  player_->Play(kMenu);
  const unsigned int menu = player_->GetCurrentStream();
  ASSERT_NE(menu, 0u);
  EXPECT_EQ(menu, sound_->GetMusicSource());
  EXPECT_FALSE(player_->IsFading());
  EXPECT_FLOAT_EQ(sound_->GetVolume(menu), 0.8f);
  EXPECT_TRUE(sound_->IsPlaying(menu));
  kaSoundStreamState state;
  ASSERT_TRUE(sound_->Test_GetStreamState(menu, state));
  EXPECT_EQ(state.channels, 2);
  EXPECT_EQ(state.rate, 22050);
  EXPECT_TRUE(state.loop);
  player_->Update(0.5f);  // nothing to fade
  EXPECT_FLOAT_EQ(sound_->GetVolume(menu), 0.8f);
}

TEST_F(MusicTest, CrossFadeRisesAndFallsThenReleasesTheOldStream) {
  player_->Play(kMenu);
  const unsigned int menu = player_->GetCurrentStream();
  player_->Play(kWorkshop);
  const unsigned int workshop = player_->GetCurrentStream();
  ASSERT_NE(workshop, 0u);
  ASSERT_NE(workshop, menu);
  EXPECT_TRUE(player_->IsFading());
  EXPECT_EQ(player_->GetFadingStreams(), std::vector<unsigned int>{menu});
  EXPECT_EQ(sound_->GetVolume(workshop), 0.0f);
  EXPECT_TRUE(sound_->IsPlaying(menu));
  EXPECT_TRUE(sound_->IsPlaying(workshop));

  // Gains after each update: from the fade before that update's step.
  struct Step {
    float dt;
    float rising, falling;
  };
  const Step steps[] = {
      {0.0f, 0.0f, 0.8f}, {0.5f, 0.0f, 0.8f}, {0.25f, 0.4f, 0.4f}, {0.125f, 0.6f, 0.2f}};
  for (const Step& s : steps) {
    player_->Update(s.dt);
    EXPECT_NEAR(sound_->GetVolume(workshop), s.rising, 1e-4f) << s.dt;
    EXPECT_NEAR(sound_->GetVolume(menu), s.falling, 1e-4f) << s.dt;
  }
  ASSERT_TRUE(Loaded(menu));
  player_->Update(0.125f);  // the fade reaches 0 in this step
  EXPECT_FALSE(player_->IsFading());
  EXPECT_FALSE(Loaded(menu));
  EXPECT_TRUE(player_->GetFadingStreams().empty());
  EXPECT_FLOAT_EQ(sound_->GetVolume(workshop), 0.8f);
  EXPECT_TRUE(sound_->IsPlaying(workshop));
}

TEST_F(MusicTest, LongFirstFrameEndsAtTheMusicVolume) {
  // A stage loading right after Play: the first frame is a second or more.
  for (float dt : {1.0f, 1.5f, 5.0f}) {
    SCOPED_TRACE(dt);
    player_->Play(kMenu);
    const unsigned int old = player_->GetCurrentStream();
    player_->Play(kWorkshop);
    const unsigned int current = player_->GetCurrentStream();
    player_->Update(dt);
    EXPECT_FALSE(player_->IsFading());
    EXPECT_FALSE(Loaded(old));
    EXPECT_FLOAT_EQ(sound_->GetVolume(current), 0.8f);
    player_->Update(dt);
    EXPECT_FLOAT_EQ(sound_->GetVolume(current), 0.8f);
  }
}

TEST_F(MusicTest, PlayDuringAFadeFadesAllOlderStreamsTogether) {
  player_->Play(kMenu);
  const unsigned int first = player_->GetCurrentStream();
  player_->Play(kWorkshop);
  const unsigned int second = player_->GetCurrentStream();
  player_->Update(0.0f);
  player_->Update(0.2f);
  EXPECT_NEAR(player_->GetFade(), 0.8f, 1e-5f);
  // The same piece again: a new stream cross-fades in, the old copy stays
  // loaded until the fade is over, so the music never stops.
  player_->Play(kMenu);
  const unsigned int third = player_->GetCurrentStream();
  ASSERT_NE(third, first);
  EXPECT_EQ(player_->GetFadingStreams(), (std::vector<unsigned int>{first, second}));
  player_->Update(0.1f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(first), 0.8f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(second), 0.8f);
  EXPECT_EQ(sound_->GetVolume(third), 0.0f);

  // The music volume changes mid-fade: every stream follows at the next update.
  sound_->SetMusicVolume(0.4f);
  player_->Update(0.4f);
  EXPECT_NEAR(sound_->GetVolume(first), 0.36f, 1e-4f);
  EXPECT_NEAR(sound_->GetVolume(second), 0.36f, 1e-4f);
  EXPECT_NEAR(sound_->GetVolume(third), 0.04f, 1e-4f);
  EXPECT_TRUE(Loaded(first) && Loaded(second));
  player_->Update(0.5f);  // one second after the last Play
  EXPECT_FALSE(Loaded(first));
  EXPECT_FALSE(Loaded(second));
  EXPECT_TRUE(sound_->IsPlaying(third));
  EXPECT_FLOAT_EQ(sound_->GetVolume(third), 0.4f);
}

TEST_F(MusicTest, PlayWithNoStreamReleasesWhatStillFades) {
  // A piece that cannot be loaded leaves no current stream.
  player_->Play(kMenu);
  const unsigned int menu = player_->GetCurrentStream();
  player_->Play(L"Media\\Audio\\missing.ogg");
  EXPECT_EQ(player_->GetCurrentStream(), 0u);
  player_->Update(0.25f);
  EXPECT_FLOAT_EQ(sound_->GetVolume(menu), 0.8f);
  EXPECT_TRUE(Loaded(menu));
  // The next piece starts at once and the stranded fade is released.
  player_->Play(kWorkshop);
  EXPECT_FALSE(player_->IsFading());
  EXPECT_FALSE(Loaded(menu));
  EXPECT_FLOAT_EQ(sound_->GetVolume(player_->GetCurrentStream()), 0.8f);
}

TEST_F(MusicTest, ResumePlaysPausedMusicAndLeavesPlayingMusicAlone) {
  player_->Play(kMenu);
  const unsigned int menu = player_->GetCurrentStream();
  player_->Play(kWorkshop);
  const unsigned int workshop = player_->GetCurrentStream();
  unsigned int effect = sound_->Load(L"Media/Audio/test_loop.ogg");
  ASSERT_NE(effect, 0u);
  ASSERT_TRUE(sound_->Play(effect, true));

  // The pause menu: every sound stops, then the music goes on.
  sound_->PauseAll();
  EXPECT_FALSE(sound_->IsPlaying(menu));
  player_->Resume();
  EXPECT_TRUE(sound_->IsPlaying(menu));
  EXPECT_TRUE(sound_->IsPlaying(workshop));
  EXPECT_FALSE(sound_->IsPlaying(effect));
  player_->Resume();  // already playing: unchanged
  EXPECT_TRUE(sound_->IsPlaying(menu));
  EXPECT_TRUE(sound_->IsPlaying(workshop));
  EXPECT_TRUE(sound_->Release(effect));
}

TEST_F(MusicTest, DeletingThePlayerReleasesTheFadingStreams) {
  player_->Play(kMenu);
  const unsigned int menu = player_->GetCurrentStream();
  player_->Play(kWorkshop);
  const unsigned int workshop = player_->GetCurrentStream();
  DeleteMusicPlayer();
  EXPECT_FALSE(Loaded(menu));
  EXPECT_TRUE(Loaded(workshop));  // still the service's music source
  EXPECT_EQ(sound_->GetMusicSource(), workshop);
  player_ = GetMusicPlayer();  // a fresh, idle one
  EXPECT_EQ(player_->GetCurrentStream(), 0u);
  EXPECT_FALSE(player_->IsFading());
}

}  // namespace
