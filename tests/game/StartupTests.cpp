#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "InstanceLock.h"
#include "TestFolders.h"
#include "UserFolders.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "hgeSprite.h"
#include "input/kaMouse.h"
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

// A second copy, also one that meets a damaged profiles file (the first
// copy's to handle), reads and writes nothing in the data and cache folders.
TEST(Startup, SecondCopyEndsWithoutWriting) {
  InChildProcess([] {
    InstanceLock first;
    ASSERT_EQ(first.Acquire("Lumras_Velorin_MUTEX"), InstanceLock::Result::Acquired);
    const std::string profiles = UserDataFolder() + "/" + kGameFolderName + "/Media/profiles.xml";
    ASSERT_TRUE(WriteTestFile(profiles, "<Profiles><ProfileNames><Name>Ann"));
    ASSERT_TRUE(WriteTestFile(profiles + ".tmp." + std::to_string(EndedProcessId()) + ".0", "x"));

    auto files = [] {
      std::vector<std::string> found;
      for (const char* sub : {"/data", "/cache"}) {
        for (auto& e : std::filesystem::recursive_directory_iterator(TestTempFolder() + sub)) {
          if (e.is_regular_file()) found.push_back(e.path().string() + " " + ReadTestFile(e.path()));
        }
      }
      std::sort(found.begin(), found.end());
      return found;
    };
    const std::vector<std::string> before = files();

    HGE* hge = GetEngine();
    ConfigureEngine(800, false);
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_FALSE(InitGame());
    EXPECT_TRUE(IsSecondCopy());
    ShutdownGame();

    EXPECT_EQ(files(), before);
  });
}

// A save killed midway leaves its temporary file; the next start removes
// those of processes that no longer run, beside the profiles and the caches.
TEST(Startup, TemporariesOfKilledSavesAreRemovedAtStart) {
  InChildProcess([] {
    const std::string dead = std::to_string(EndedProcessId());
    const std::string data = UserDataFolder() + "/" + kGameFolderName + "/Media/";
    const std::string cache = UserCacheFolder() + "/" + kGameFolderName + "/media/textures/";
    const std::string gone[] = {data + "profiles.xml.tmp." + dead + ".0",
                                cache + "nurse.bit.tmp." + dead + ".3"};
    const std::string kept = data + "profiles.xml.tmp." + std::to_string(getppid()) + ".0";
    for (const std::string& path : gone) ASSERT_TRUE(WriteTestFile(path, std::string(2000, 'x')));
    ASSERT_TRUE(WriteTestFile(kept, "a running process's"));

    HGE* hge = GetEngine();
    ConfigureEngine(800, false);
    ASSERT_TRUE(hge->System_Initiate());
    ASSERT_TRUE(InitGame());
    for (const std::string& path : gone) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(kept));
    ShutdownGame();
    std::filesystem::remove(kept);
  });
}

// A process that ends without the shutdown sequence (a crash handler, an
// exit from a library) runs the static destructors in link order: no
// service may be among them, since each holds objects of others (fonts and
// prototypes hold texture entries). Under the sanitizers any touch of a
// freed object fails the child.
TEST(Startup, EndingWithoutTheShutdownSequenceDestroysNoService) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HGE* hge = GetEngine();
    ConfigureEngine(800, false);
    if (!hge || !hge->System_Initiate()) _exit(3);
    GetFontCache()->Preload();
    GetMouse()->SetCursor(GetTextureManager()->GetTexture(L"Media\\Textures\\cursor.dds"), 3, 7, 9,
                          32);
    if (!GetAnimationTable()->Load() || !GetActionPointCatalogue()->Load()) _exit(4);
    GetProfileStore()->DisableSaving();
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
