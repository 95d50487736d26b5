#include "app/kaStartup.h"

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "Desktop.h"
#include "InstanceLock.h"
#include "UserFolders.h"
#include "app/kaScreenStateMachine.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "input/kaDeadKeyTable.h"
#include "input/kaMouse.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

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
  hge->System_SetStateFunc(hgeState::FrameFunc, FrameFunc);
  hge->System_SetStateFunc(hgeState::RenderFunc, RenderFunc);
  hge->System_SetStateString(hgeState::Title, L"Velorin");
  hge->System_SetStateInt(hgeState::FrameCap, 0);
  hge->System_SetStateBool(hgeState::EngineSound, false);
  hge->System_SetStateBool(hgeState::Windowed, !fullscreen);
  hge->System_SetStateInt(hgeState::ScreenWidth, screenWidth);
  hge->System_SetStateInt(hgeState::ScreenHeight, kScreenHeight);
  hge->System_SetStateInt(hgeState::ScreenBpp, 32);
  hge->System_SetStateBool(hgeState::ZBuffer, false);
  hge->System_SetStateBool(hgeState::HideSystemCursor, true);
  hge->System_SetStateBool(hgeState::ShowSplash, false);
  hge->System_SetStateBool(hgeState::RunWithoutFocus, true);
  hge->System_SetStateFunc(hgeState::FocusLostFunc, OnFocusLost);
  hge->System_SetStateFunc(hgeState::FocusGainFunc, OnFocusGain);
  hge->System_SetStateFunc(hgeState::GfxRestoreFunc, OnGfxRestore);
  hge->System_SetStateFunc(hgeState::ExitFunc, OnExit);
  hge->System_SetStateBool(hgeState::TextureFilter, false);
  hge->System_SetStateString(hgeState::Icon, L"102");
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
  if (!TakeInstanceLock()) return false;
  // 2. Texture manager.
  GetTextureManager();
  // 3. Fonts (a missing one is logged, not fatal).
  GetFontCache()->Preload();
  // 4. Sound; without a decoder or a device the game goes on silently.
  if (!GetSound()->Init()) InstallDummySound();
  // 5.
  ApplyVolumes();
  // 6. The logo sequence joins here.
  // 7. Mouse cursor.
  GetMouse()->SetCursor(GetTextureManager()->GetTexture(L"Media\\Textures\\cursor.dds"), 3, 7,
                        9, 32);
  // 8. Language strings; the selected language may fall back to the default.
  if (!GetStringTable()->LoadDefault()) {
    LogStartFailure(L"the language strings", kaStringTable::DefaultFileName());
    return false;
  }
  GetStringTable()->SetLanguage();
  // 9. Animation table, then the action-point catalogue.
  if (!GetAnimationTable()->Load()) {
    LogStartFailure(L"the animation table", kaAnimationTable::kFileName);
    return false;
  }
  if (!GetActionPointCatalogue()->Load()) {
    LogStartFailure(L"the object file", kaActionPointCatalogue::kObjectFileName);
    return false;
  }
  // 10. The veil drawn while the window has no focus: black at 70 %.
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
  // The running game, once there is one, goes first, then the action-point
  // catalogue: the game's floors use the catalogue's prototypes and the
  // animation table's records.
  DeleteActionPointCatalogue();
  DeleteAnimationTable();
  // The screens and the logo sequence go here.
  delete gFocusOverlay;
  gFocusOverlay = nullptr;
  DeleteMouse();
  DeleteMusicPlayer();
  DeleteSound();  // stops the streaming thread first
  DeleteFontCache();
  DeleteProfileStore();  // saves the file, except in a second copy
  DeleteStringTable();
  DeleteDeadKeyTable();
  DeleteTextureManager();
  DeleteGlobals();
  ReleaseEngine();
  gInstanceMutex.reset();
  gSecondCopy = false;
}

bool OnFocusLost() {
  gHasFocus = false;
  GetSound()->SetStreamingEnabled(false);
  return false;
}

bool OnFocusGain() {
  gHasFocus = true;
  GetSound()->SetStreamingEnabled(true);
  return false;
}

bool OnGfxRestore() {
  // The options screens re-read the windowed state in their own states
  // (5 and 8) once they exist; otherwise the setting follows the window.
  if (gScreenState != kScreenOptions && gScreenState != kScreenInGame) {
    GetProfileStore()->SetFullscreen(!GetEngine()->System_GetStateBool(hgeState::Windowed));
  }
  return true;
}

bool OnExit() { return true; }
