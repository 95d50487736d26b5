// The in-game screens' sounds on OpenAL Soft's null device: the game's
// sounds pause under the pause menu while the music plays on, Resume lets
// them go on, and any number of pauses holds a bounded number of sources.
// The end screen loops its counting sound until the verdict. (Its own
// program: the real sound service cannot come back once a test has put the
// silent one in its place.)
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenTestUtil.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSoundDummy.h"
#include "screens/kaEndScreen.h"
#include "screens/kaMenuPause.h"

namespace {

class ScreenSoundTest : public ScreenTest {
 protected:
  ScreenSoundTest() { mSilent = false; }
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_EQ(dynamic_cast<kaSoundDummy*>(GetSound()), nullptr);
    static const bool opened = GetSound()->Init();
    ASSERT_TRUE(opened) << "no null audio device";
  }
  void TearDown() override {
    GetSound()->StopAll(true);
    ScreenTest::TearDown();
  }
  bool Paused(unsigned int source) {
    kaSoundStreamState state;
    return GetSound()->Test_GetStreamState(source, state) && state.sourcePaused;
  }
  // One pause as the stage controller runs it: open, pause the game's
  // sounds, Escape once the menu is idle, leave, resume.
  void PauseOnce(kaMenuPause& menu, size_t* mostSources) {
    auto step = [&](float dt) {
      menu.Update(dt);
      *mostSources = std::max({*mostSources, menu.GetButtonFlyInSounds().GetSourceCount(),
                               menu.GetButtonFlyOutSounds().GetSourceCount()});
    };
    menu.Show();
    kaMenuPause::PauseGameSounds();
    ASSERT_TRUE(RunUntil(step, [&] { return menu.GetState() == kaMenuPause::kIdle; }));
    int choice = 0;
    hge_->Test_InjectKey(hgeKey::Escape, 27, true);
    Tick([&](float dt) { choice = menu.Update(dt); });
    hge_->Test_InjectKey(hgeKey::Escape, 0, false);
    ASSERT_EQ(choice, kaMenuPause::kResume);
    menu.Hide();
    ASSERT_TRUE(RunUntil(step, [&] { return menu.GetState() == kaMenuPause::kDone; }));
    kaMenuPause::ResumeGameSounds();
  }
};

TEST_F(ScreenSoundTest, GameSoundsPauseUnderTheMenuAndTheMusicPlaysOn) {
  unsigned int alarm = 0;
  ASSERT_TRUE(GetSound()->PlaySound(alarm, L"Media\\Audio\\test_loop.ogg", true, false));
  GetMusicPlayer()->Play(L"Media\\Audio\\workshop.ogg");
  const unsigned int music = GetMusicPlayer()->GetCurrentStream();
  ASSERT_NE(music, 0u);
  ASSERT_TRUE(GetSound()->IsPlaying(alarm));

  kaMenuPause menu;
  ASSERT_TRUE(menu.Build());
  menu.Show();
  kaMenuPause::PauseGameSounds();
  EXPECT_FALSE(GetSound()->IsPlaying(alarm));
  EXPECT_TRUE(Paused(alarm));
  EXPECT_TRUE(GetSound()->IsPlaying(music));
  // The menu's own sounds play over the paused game.
  auto step = [&](float dt) { menu.Update(dt); };
  ASSERT_TRUE(RunUntil(step, [&] { return menu.GetState() == kaMenuPause::kButtonsIn; }));
  Tick(step);
  EXPECT_NE(menu.GetButtonFlyInSounds().GetLatest(), 0u);
  ASSERT_TRUE(RunUntil(step, [&] { return menu.GetState() == kaMenuPause::kIdle; }));
  EXPECT_TRUE(Paused(alarm));
  EXPECT_TRUE(GetSound()->IsPlaying(music));

  menu.Hide();
  ASSERT_TRUE(RunUntil(step, [&] { return menu.GetState() == kaMenuPause::kDone; }));
  EXPECT_TRUE(Paused(alarm));
  kaMenuPause::ResumeGameSounds();
  EXPECT_TRUE(GetSound()->IsPlaying(alarm));
  EXPECT_FALSE(Paused(alarm));
  EXPECT_TRUE(GetSound()->IsPlaying(music));
  GetSound()->Release(alarm);
}

TEST_F(ScreenSoundTest, FiftyPausesKeepTheSourcesBounded) {
  kaMenuPause menu;
  ASSERT_TRUE(menu.Build());
  size_t most = 0;
  for (int pause = 0; pause < 50; ++pause) {
    SCOPED_TRACE(pause);
    PauseOnce(menu, &most);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(most, 0u);  // they did play
  EXPECT_LE(most, 8u);  // and never piled up
  // After 500 fly sounds the service still hands out sources.
  unsigned int probe = GetSound()->Load(L"Media\\Audio\\MenuTick.ogg");
  EXPECT_NE(probe, 0u);
  GetSound()->Release(probe);
  EXPECT_NE(menu.GetButtonFlyOutSounds().GetLatest(), 0u);
}

TEST_F(ScreenSoundTest, TheCountLoopsUntilTheVerdictSounds) {
  kaEndScreen end;
  ASSERT_TRUE(end.Init());
  end.Show(12, 10, 15, 900, 500, 0, 1);
  auto step = [&](float dt) { end.Update(dt); };
  ASSERT_TRUE(RunUntil(step, [&] { return end.GetState() == kaEndScreen::kCounting; }));
  Tick(step);
  const unsigned int count = end.GetCountingSound();
  ASSERT_NE(count, 0u);
  kaSoundStreamState state;
  ASSERT_TRUE(GetSound()->Test_GetStreamState(count, state));
  EXPECT_TRUE(state.loop);
  EXPECT_TRUE(GetSound()->IsPlaying(count));
  // One source for the whole count, started once.
  while (end.GetCountTimer() < 2.0f) Tick(step);
  EXPECT_EQ(end.GetCountingSound(), count);

  ASSERT_TRUE(RunUntil(step, [&] { return end.GetState() == kaEndScreen::kButtons; }));
  EXPECT_FALSE(GetSound()->IsPlaying(count));
  const unsigned int verdict = end.GetVerdictSound();
  ASSERT_NE(verdict, 0u);
  ASSERT_TRUE(GetSound()->Test_GetStreamState(verdict, state));
  EXPECT_EQ(state.fileName, L"Media\\Audio\\EndLevelWin.ogg");
  EXPECT_FALSE(state.loop);
}

}  // namespace
