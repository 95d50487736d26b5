#include "app/kaStartup.h"

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <type_traits>

#include "Desktop.h"
#include "InstanceLock.h"
#include "UserFolders.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "app/kaScreenStateMachine.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "hgeSprite.h"
#include "input/kaDeadKeyTable.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "menus/kaMenuOptions.h"
#include "scene/kaObject.h"
#include "stage/kaStageController.h"
#include "session/kaGame.h"

int gScreenState = kScreenLogos;
kaStageController* gStageController = nullptr;
bool gHasFocus = true;
int gMainMenuChoice = 0;
kaObject* gFocusOverlay = nullptr;

namespace {
constexpr int kScreenHeight = 600;
constexpr const char* kInstanceMutexName = "Lumras_Velorin_MUTEX";
constexpr float kFocusOverlayAlpha = 0.7f;
constexpr float kDefaultMusicVolume = 0.5f;

std::unique_ptr<InstanceLock> gInstanceMutex;
bool gSecondCopy = false;
void (*gStepTrace)(const std::string&) = nullptr;

// Tells a listening test which step runs now.
void Step(const char* name) {
  if (gStepTrace) gStepTrace(name);
}

// An engine state, traced with its number as it is set.
template <typename T>
void SetState(HGE* hge, int state, T value) {
  if (gStepTrace) gStepTrace("state " + std::to_string(state));
  if constexpr (std::is_same_v<T, bool>) {
    hge->System_SetStateBool(state, value);
  } else if constexpr (std::is_same_v<T, int>) {
    hge->System_SetStateInt(state, value);
  } else if constexpr (std::is_same_v<T, hgeCallback>) {
    hge->System_SetStateFunc(state, value);
  } else {
    hge->System_SetStateString(state, value);
  }
}

// Folder levels below the game's own folders that hold saved files (the
// mask caches mirror the pack's folders).
constexpr int kSavedFileDepth = 8;

// The single-instance lock, taken before anything reads the user's folders.
// False in a second copy: the first one owns those folders, so this one
// must read and write nothing there. Once the lock is held, temporaries of
// saves that earlier processes left when they were killed are removed.
bool TakeInstanceLock() {
  if (gInstanceMutex) return !gSecondCopy;
  gInstanceMutex = std::make_unique<InstanceLock>();
  const InstanceLock::Result lock = gInstanceMutex->Acquire(kInstanceMutexName);
  if (lock == InstanceLock::Result::AlreadyRunning) {
    gSecondCopy = true;
    DropProfileStore();
    return false;
  }
  if (lock == InstanceLock::Result::Failed) {
    // No lock folder is no reason to refuse to play.
    GetEngine()->System_Log(L"Single-instance lock could not be taken; going on.");
  }
  for (const std::string& base : {UserDataFolder(), UserCacheFolder()}) {
    if (!base.empty()) RemoveStaleTemporaries(base + "/" + kGameFolderName, kSavedFileDepth);
  }
  return true;
}

// The one line a failed start leaves for the user: what could not be had,
// and where it was looked for.
void LogStartFailure(const wchar_t* what, const std::wstring& resource) {
  HGE* hge = GetEngine();
  if (!hge) return;
  uint32_t size = 0;
  void* data = hge->Resource_Load(resource.c_str(), &size);
  const bool found = data != nullptr;
  hge->Resource_Free(data);
  const std::wstring pack = hge->Resource_MakePath(kPackFileName);
  const std::wstring folder = hge->Resource_MakePath(L"Media");
  if (found) {
    hge->System_Log(
        L"Velorin cannot start: %ls %ls is damaged (read from the resource pack %ls "
        L"or the folder %ls).",
        what, resource.c_str(), pack.c_str(), folder.c_str());
  } else {
    hge->System_Log(
        L"Velorin cannot start: %ls %ls is neither in the resource pack %ls nor in "
        L"the folder %ls.",
        what, resource.c_str(), pack.c_str(), folder.c_str());
  }
}
}  // namespace

void SetStartupTraceForTest(void (*trace)(const std::string& step)) { gStepTrace = trace; }

int ChooseScreenWidth(int desktopWidth, int desktopHeight, bool hasWideMode) {
  if (desktopHeight <= 0) return 800;
  double aspect = double(desktopWidth) / double(desktopHeight);
  return (aspect > 1.4 && hasWideMode) ? 960 : 800;
}

bool HasWideDisplayMode() {
  int w = 0, h = 0, bpp = 0;
  for (int i = 0; Desktop_GetMode(i, &w, &h, &bpp); ++i) {
    if (bpp == 32 && w == 960 && h == kScreenHeight) return true;
  }
  return false;
}

bool ReadFullscreenSetting(const wchar_t* value) {
  if (!value) return true;
  int n = 0;
  return std::swscanf(value, L"%d", &n) == 1 && n != 0;
}

void ConfigureEngine(int screenWidth, bool fullscreen) {
  HGE* hge = GetEngine();
  SetState(hge, hgeState::FrameFunc, FrameFunc);
  SetState(hge, hgeState::RenderFunc, RenderFunc);
  SetState(hge, hgeState::Title, L"Velorin");
  SetState(hge, hgeState::FrameCap, 0);
  SetState(hge, hgeState::EngineSound, false);
  SetState(hge, hgeState::Windowed, !fullscreen);
  SetState(hge, hgeState::ScreenWidth, screenWidth);
  SetState(hge, hgeState::ScreenHeight, kScreenHeight);
  SetState(hge, hgeState::ScreenBpp, 32);
  SetState(hge, hgeState::ZBuffer, false);
  SetState(hge, hgeState::HideSystemCursor, true);
  SetState(hge, hgeState::ShowSplash, false);
  SetState(hge, hgeState::RunWithoutFocus, true);
  SetState(hge, hgeState::FocusLostFunc, OnFocusLost);
  SetState(hge, hgeState::FocusGainFunc, OnFocusGain);
  SetState(hge, hgeState::GfxRestoreFunc, OnGfxRestore);
  SetState(hge, hgeState::ExitFunc, OnExit);
  SetState(hge, hgeState::TextureFilter, false);
  SetState(hge, hgeState::Icon, L"102");
}

int VelorinMain() {
  HGE* hge = GetEngine();
  if (!hge) {
    std::fputs("Velorin cannot start: the engine could not be created.\n", stderr);
    ShutdownGame();
    return 1;
  }
  // Before the profiles are read: a second copy ends silently.
  if (!TakeInstanceLock()) {
    ShutdownGame();
    return 0;
  }
  int deskW = 0, deskH = 0;
  Desktop_GetSize(&deskW, &deskH);
  int width = ChooseScreenWidth(deskW, deskH, HasWideDisplayMode());
  bool fullscreen = ReadFullscreenSetting(GetProfileStore()->GetCommonValue(L"Fullscreen"));
  ConfigureEngine(width, fullscreen);
  // A window that does not open is logged by the engine with its cause.
  const bool started = hge->System_Initiate() && InitGame();
  if (started) hge->System_Start();
  // A failed start is a failure; a second copy that stepped aside is not.
  const bool failed = !started && !gSecondCopy;
  ShutdownGame();
  return failed ? 1 : 0;
}

bool InitGame() {
  // 1. Single instance (the program entry has taken the lock already): a
  // second copy ends silently while the first runs on.
  Step("instance lock");
  if (!TakeInstanceLock()) return false;
  // 2. Texture manager.
  Step("texture manager");
  GetTextureManager();
  // 3. Fonts (a missing one is logged, not fatal).
  Step("fonts");
  GetFontCache()->Preload();
  // 4. Sound; without a decoder or a device the game goes on silently.
  Step("sound");
  if (!GetSound()->Init()) InstallDummySound();
  // 5.
  Step("volumes");
  ApplyVolumes();
  // 6. The start-up logos.
  Step("logos");
  if (!CreateLogoSequence()) return false;
  // 7. Mouse cursor.
  Step("cursor");
  GetMouse()->SetCursor(GetTextureManager()->GetTexture(L"Media\\Textures\\cursor.dds"), 3, 7, 9,
                        32);
  // 8. Language strings; the selected language may fall back to the default.
  Step("language");
  if (!GetStringTable()->LoadDefault()) {
    LogStartFailure(L"the language strings", kaStringTable::DefaultFileName());
    return false;
  }
  GetStringTable()->SetLanguage();
  // 9. Animation table, then the action-point catalogue.
  Step("animation table");
  if (!GetAnimationTable()->Load()) {
    LogStartFailure(L"the animation table", kaAnimationTable::kFileName);
    return false;
  }
  Step("catalogue");
  if (!GetActionPointCatalogue()->Load()) {
    LogStartFailure(L"the object file", kaActionPointCatalogue::kObjectFileName);
    return false;
  }
  // 10. The veil drawn while the window has no focus: black at 70 %.
  Step("focus overlay");
  gFocusOverlay = new kaObject(0.0f, 0.0f, GetScreenWidth(), GetScreenHeight());
  gFocusOverlay->GetSprite()->SetColor(0);
  gFocusOverlay->SetAlpha(kFocusOverlayAlpha);
  return true;
}

void ApplyVolumeSettings(const wchar_t* soundFx, const wchar_t* music) {
  kaSound* sound = GetSound();
  if (soundFx) {
    float v = 0.0f;
    ParseFloatToken(soundFx, 0, v);  // no number: 0
    sound->SetSoundsVolume(v);
  }
  float m = kDefaultMusicVolume;
  if (music && !ParseFloatToken(music, 0, m)) m = 0.0f;
  sound->SetMusicVolume(m);
}

void ApplyVolumes() {
  kaProfileStore* store = GetProfileStore();
  // Each lookup overwrites the store's last result: keep the first.
  const wchar_t* soundFx = store->GetCommonValue(L"SoundFXVolume");
  std::wstring soundFxText = soundFx ? soundFx : L"";
  const wchar_t* music = store->GetCommonValue(L"MusicVolume");
  ApplyVolumeSettings(soundFx ? soundFxText.c_str() : nullptr, music);
}

bool IsSecondCopy() { return gSecondCopy; }

void ShutdownGame() {
  // The running game goes first (with its head-up display and tutorial),
  // before the action-point catalogue and the animation table: its floors
  // use their prototypes and records.
  Step("running game");
  delete gStageController;
  gStageController = nullptr;
  DeleteRunningGame();
  Step("catalogue");
  DeleteActionPointCatalogue();
  Step("animation table");
  DeleteAnimationTable();
  Step("menus");
  DeleteMenuScreens();
  Step("logos");
  DeleteLogoSequence();
  Step("focus overlay");
  delete gFocusOverlay;
  gFocusOverlay = nullptr;
  Step("cursor");
  DeleteMouse();
  Step("music player");
  DeleteMusicPlayer();
  Step("sound");
  DeleteSound();  // stops the streaming thread first
  Step("font cache");
  DeleteFontCache();
  Step("profiles store");
  DeleteProfileStore();  // saves the file, except in a second copy
  Step("string table");
  DeleteStringTable();
  Step("dead keys");
  DeleteDeadKeyTable();
  Step("texture manager");
  DeleteTextureManager();
  Step("tuning");
  DeleteGlobals();
  Step("engine");
  ReleaseEngine();
  Step("instance lock");
  gInstanceMutex.reset();
  gSecondCopy = false;
}

bool OnFocusLost() {
  gHasFocus = false;
  GetSound()->SetStreamingEnabled(false);
  // A running game pauses where it may.
  if (gStageController) gStageController->OnFocusLost();
  return false;
}

bool OnFocusGain() {
  gHasFocus = true;
  if (gStageController) gStageController->OnFocusGain();
  // Sounds paused by the pause menu stay paused.
  GetSound()->SetStreamingEnabled(true);
  return false;
}

bool OnGfxRestore() {
  if (gScreenState == kScreenOptions && gMenuOptions) {
    // The open options window shows the new mode and stores it.
    gMenuOptions->SyncFullscreen();
  } else if (gScreenState == kScreenInGame && gStageController) {
    // The game's own options do the same while they are open.
    gStageController->OnGfxRestore();
  } else {
    // Elsewhere the setting follows the window (saved later).
    GetProfileStore()->SetFullscreen(!GetEngine()->System_GetStateBool(hgeState::Windowed));
  }
  return true;
}

bool OnExit() { return true; }
