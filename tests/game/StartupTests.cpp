#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "InstanceLock.h"
#include "TestFolders.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "audio/kaSound.h"
#include "data/kaProfileStore.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "menus/kaMenuMain.h"
#include "scene/kaObject.h"

namespace {

// The start-up and shutdown sequence runs once per process (the engine is
// not made again after shutdown), so a test of it runs in a child process of
// its own and passes when every check in the child held.
template <typename Body>
void InChildProcess(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

std::vector<std::string> gSteps;
void RecordStep(const std::string& step) { gSteps.push_back(step); }

}  // namespace

TEST(Startup, ScreenWidthFromDesktopAndModes) {
  struct Case {
    int w, h;
    bool wideMode;
    int expected;
  } cases[] = {
      {1400, 1000, true, 800},                          // exactly 1.4: not wider
      {1401, 1000, true, 960}, {1280, 800, true, 960},  // 1.6 with a 960x600 mode
      {1280, 800, false, 800},                          // 1.6 without one
      {1024, 768, true, 800},  {0, 0, true, 800},       // no desktop answer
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
      {nullptr, true}, {L"1", true},    {L"2", true}, {L"1 x", true},
      {L"0", false},   {L"yes", false}, {L"", false}, {L" 0", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFullscreenSetting(c.value), c.fullscreen) << (c.value ? "value" : "missing");
  }
}

// In a process of its own: the volumes are kept by the real sound service,
// which other tests here replace by the silent one for good.
TEST(Startup, VolumeSettings) {
  InChildProcess([] {
    struct Case {
      const wchar_t* soundFx;
      const wchar_t* music;
      float expectedSounds;  // before: 0.25
      float expectedMusic;
    } cases[] = {
        {nullptr, nullptr, 0.25f, 0.5f},  // missing: sounds untouched, music 0.5
        {L"0.8", L"0.3", 0.8f, 0.3f},
        {L"abc", L"abc", 0.0f, 0.0f},  // unreadable: 0
        {L"1", nullptr, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
      GetSound()->SetSoundsVolume(0.25f);
      ApplyVolumeSettings(c.soundFx, c.music);
      EXPECT_FLOAT_EQ(GetSound()->GetSoundsVolume(), c.expectedSounds);
      EXPECT_FLOAT_EQ(GetSound()->GetMusicVolume(), c.expectedMusic);
    }
    DeleteSound();
  });
}

// The program's own sequence, headless: the engine configured, the window
// initiated, the game initialised, frames run through the logos to the main
// menu, and everything shut down.
TEST(Startup, RunsFramesToTheMainMenuAndShutsDown) {
  InChildProcess([] {
    HGE* hge = GetEngine();
    ASSERT_NE(hge, nullptr);
    ConfigureEngine(800, false);
    EXPECT_TRUE(hge->System_GetStateBool(hgeState::Windowed));
    EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenWidth), 800);
    EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenHeight), 600);
    ASSERT_TRUE(hge->System_Initiate());
    ASSERT_TRUE(InitGame());
    EXPECT_FALSE(IsSecondCopy());
    ASSERT_NE(gLogoSequence, nullptr);

    hge->Test_SetFixedDelta(1.0f / 30.0f);
    for (int i = 0; i < 600 && gScreenState != kScreenMainMenu; ++i) {
      ASSERT_TRUE(hge->Test_RunFrame());
    }
    EXPECT_EQ(gScreenState, kScreenMainMenu);
    ASSERT_NE(gMainMenu, nullptr);

    // The focus veil: black at 70 %.
    ASSERT_NE(gFocusOverlay, nullptr);
    EXPECT_EQ(gFocusOverlay->GetSprite()->GetColor(), 0xB2000000u);

    // Without focus nothing advances; with it back, frames go on.
    const float panelY = gMainMenu->GetPanel()->GetY();
    OnFocusLost();
    EXPECT_FALSE(gHasFocus);
    EXPECT_TRUE(hge->Test_RunFrame());
    EXPECT_EQ(gMainMenu->GetPanel()->GetY(), panelY);
    OnFocusGain();
    EXPECT_TRUE(gHasFocus);
    EXPECT_TRUE(hge->Test_RunFrame());
    EXPECT_NE(gMainMenu->GetPanel()->GetY(), panelY);

    // The window's close request is allowed and ends the loop.
    hge->Test_InjectQuit();
    EXPECT_FALSE(hge->Test_RunFrame());

    ShutdownGame();
    EXPECT_EQ(GetEngine(), nullptr);  // not re-created after shutdown
    EXPECT_EQ(gMainMenu, nullptr);
    EXPECT_EQ(gMenuProfile, nullptr);
  });
}

// The engine states, the start-up steps and the shutdown steps, each in its
// fixed order (the running game goes before the catalogue and the
// animation table it uses).
TEST(Startup, StepsRunInTheirOrder) {
  InChildProcess([] {
    gSteps.clear();
    SetStartupTraceForTest(RecordStep);
    HGE* hge = GetEngine();
    ASSERT_NE(hge, nullptr);
    ConfigureEngine(800, false);
    ASSERT_TRUE(hge->System_Initiate());
    ASSERT_TRUE(InitGame());
    ShutdownGame();
    SetStartupTraceForTest(nullptr);
    std::vector<std::string> expected;
    for (int state :
         {80, 90, 260, 230, 40, 10, 170, 180, 190, 20, 60, 70, 50, 100, 110, 120, 130, 30, 250}) {
      expected.push_back("state " + std::to_string(state));
    }
    for (const char* step :
         {"instance lock", "texture manager", "fonts", "sound", "volumes", "logos", "cursor",
          "language", "animation table", "catalogue", "focus overlay",
          // shutdown
          "running game", "catalogue", "animation table", "menus", "logos", "focus overlay",
          "cursor", "music player", "sound", "font cache", "profiles store", "string table",
          "dead keys", "texture manager", "tuning", "engine", "instance lock"}) {
      expected.push_back(step);
    }
    EXPECT_EQ(gSteps, expected);
  });
}

// Switching between window and full screen calls the graphics-restore
// callback, which keeps the setting in step with the window while no options
// window is open.
TEST(Startup, WindowSwitchStoresTheFullscreenSetting) {
  InChildProcess([] {
    HGE* hge = GetEngine();
    ASSERT_NE(hge, nullptr);
    ConfigureEngine(800, false);
    ASSERT_TRUE(hge->System_Initiate());
    for (int state : {int(kScreenMainMenu), int(kScreenInGame)}) {
      gScreenState = state;
      hge->System_SetStateBool(hgeState::Windowed, false);
      EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"1");
      hge->System_SetStateBool(hgeState::Windowed, true);
      EXPECT_EQ(std::wstring(GetProfileStore()->GetCommonValue(L"Fullscreen")), L"0");
    }
    gScreenState = kScreenLogos;
    ShutdownGame();
  });
}

TEST(Startup, SecondCopyEndsWithoutWriting) {
  InChildProcess([] {
    InstanceLock first;
    ASSERT_EQ(first.Acquire("Lumras_Velorin_MUTEX"), InstanceLock::Result::Acquired);

    namespace fs = std::filesystem;
    auto countFiles = [] {
      int n = 0;
      for (const char* sub : {"/data", "/cache"}) {
        for (auto& e : fs::recursive_directory_iterator(TestTempFolder() + sub)) {
          n += e.is_regular_file();
        }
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
  });
}
