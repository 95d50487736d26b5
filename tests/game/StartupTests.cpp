#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "InstanceLock.h"
#include "TestFolders.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "audio/kaSound.h"
#include "data/kaProfileStore.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

namespace {

// The program starts and shuts down once per process: shutdown releases the
// engine and the services for good. So each whole sequence runs in a process
// of its own, started afresh, and passes when that process ends without a
// failure (its failures are printed there).
void InOwnProcess(void (*body)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        // The parent shows what this process wrote to stderr.
        const ::testing::TestResult* result =
            ::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result->total_part_count(); ++i) {
          const ::testing::TestPartResult& part = result->GetTestPartResult(i);
          if (part.failed()) {
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?",
                         part.line_number(), part.message());
          }
        }
        const int code = ::testing::Test::HasFailure() ? 1 : 0;
        std::error_code ec;
        std::filesystem::remove_all(TestTempFolder(), ec);
        std::exit(code);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

TEST(Startup, ScreenWidthFromDesktopAndModes) {
  struct Case {
    int w, h;
    bool wideMode;
    int expected;
  } cases[] = {
      {1400, 1000, true, 800},  // exactly 1.4: not wider
      {1401, 1000, true, 960},
      {1280, 800, true, 960},   // 1.6 with a 960x600 mode
      {1280, 800, false, 800},  // 1.6 without one
      {1024, 768, true, 800},
      {0, 0, true, 800},        // no desktop answer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseScreenWidth(c.w, c.h, c.wideMode), c.expected) << c.w << "x" << c.h;
  }
}

TEST(Startup, FullscreenSetting) {
  struct Case {
    const wchar_t* value;
    bool fullscreen;
  } cases[] = {
      {nullptr, true}, {L"1", true}, {L"2", true},  {L"1 x", true},
      {L"0", false},   {L"yes", false}, {L"", false}, {L" 0", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFullscreenSetting(c.value), c.fullscreen) << (c.value ? "value" : "missing");
  }
}

TEST(Startup, VolumeSettings) {
  InstallSoundForTest(std::make_unique<kaSound>());
  struct Case {
    const wchar_t* soundFx;
    const wchar_t* music;
    float expectedSounds;  // before: 0.25
    float expectedMusic;
  } cases[] = {
      {nullptr, nullptr, 0.25f, 0.5f},  // missing: sounds untouched, music 0.5
      {L"0.8", L"0.3", 0.8f, 0.3f},
      {L"abc", L"abc", 0.0f, 0.0f},     // unreadable: 0
      {L"1", nullptr, 1.0f, 0.5f},
  };
  for (const Case& c : cases) {
    GetSound()->SetSoundsVolume(0.25f);
    ApplyVolumeSettings(c.soundFx, c.music);
    EXPECT_FLOAT_EQ(GetSound()->GetSoundsVolume(), c.expectedSounds);
    EXPECT_FLOAT_EQ(GetSound()->GetMusicVolume(), c.expectedMusic);
  }
  InstallSoundForTest(nullptr);
}

// The program's own sequence, headless: the engine configured, the window
// initiated, the game initialised, frames run through the screen states to
// the main menu, and everything shut down.
static void RunsFramesToTheMainMenuAndShutsDown() {
  HGE* hge = GetEngine();
  ASSERT_NE(hge, nullptr);
  ConfigureEngine(800, false);
  EXPECT_TRUE(hge->System_GetStateBool(hgeState::Windowed));
  EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenWidth), 800);
  EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenHeight), 600);
  ASSERT_TRUE(hge->System_Initiate());
  ASSERT_TRUE(InitGame());
  EXPECT_FALSE(IsSecondCopy());

  hge->Test_SetFixedDelta(1.0f / 60.0f);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(hge->Test_RunFrame());
  EXPECT_EQ(gScreenState, kScreenMainMenu);

  // The focus veil: black at 70 %.
  ASSERT_NE(gFocusOverlay, nullptr);
  EXPECT_EQ(gFocusOverlay->GetSprite()->GetColor(), 0xB2000000u);

  // Without focus nothing advances; with it back, frames go on.
  gScreenState = kScreenLogos;
  OnFocusLost();
  EXPECT_FALSE(gHasFocus);
  EXPECT_TRUE(hge->Test_RunFrame());
  EXPECT_EQ(gScreenState, kScreenLogos);
  OnFocusGain();
  EXPECT_TRUE(gHasFocus);
  EXPECT_TRUE(hge->Test_RunFrame());
  EXPECT_NE(gScreenState, kScreenLogos);

  // The window's close request is allowed and ends the loop.
  hge->Test_InjectQuit();
  EXPECT_FALSE(hge->Test_RunFrame());

  ShutdownGame();
  EXPECT_EQ(GetEngine(), nullptr);  // not re-created after shutdown
}
TEST(Startup, RunsFramesToTheMainMenuAndShutsDown) {
  InOwnProcess(RunsFramesToTheMainMenuAndShutsDown);
}

// Switching between window and full screen calls the graphics-restore
// callback, which keeps the setting in step with the window outside the
// options screens.
static void WindowSwitchStoresTheFullscreenSetting() {
  HGE* hge = GetEngine();
  ASSERT_NE(hge, nullptr);
  ConfigureEngine(800, false);
  ASSERT_TRUE(hge->System_Initiate());
  gScreenState = kScreenMainMenu;
  hge->System_SetStateBool(hgeState::Windowed, false);
  EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"1");
  hge->System_SetStateBool(hgeState::Windowed, true);
  EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"0");

  // The options screens keep the value themselves.
  gScreenState = kScreenOptions;
  hge->System_SetStateBool(hgeState::Windowed, false);
  EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"0");
  gScreenState = kScreenLogos;
  ShutdownGame();
}
TEST(Startup, WindowSwitchStoresTheFullscreenSetting) {
  InOwnProcess(WindowSwitchStoresTheFullscreenSetting);
}

static void SecondCopyEndsWithoutWriting() {
  InstanceLock first;
  ASSERT_EQ(first.Acquire("Lumras_Velorin_MUTEX"), InstanceLock::Result::Acquired);

  namespace fs = std::filesystem;
  auto countFiles = [] {
    int n = 0;
    for (const char* sub : {"/data", "/cache"}) {
      for (auto& e : fs::recursive_directory_iterator(TestTempFolder() + sub)) n += e.is_regular_file();
    }
    return n;
  };
  int before = countFiles();

  HGE* hge = GetEngine();
  ConfigureEngine(800, false);
  ASSERT_TRUE(hge->System_Initiate());
  EXPECT_FALSE(InitGame());
  EXPECT_TRUE(IsSecondCopy());
  ShutdownGame();

  EXPECT_EQ(countFiles(), before);
}
TEST(Startup, SecondCopyEndsWithoutWriting) { InOwnProcess(SecondCopyEndsWithoutWriting); }
