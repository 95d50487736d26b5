#include "app/kaStartup.h"

#include <cwchar>
#include <memory>
#include <string>

#include "Desktop.h"
#include "InstanceLock.h"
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
  if (hge) {
    int deskW = 0, deskH = 0;
    Desktop_GetSize(&deskW, &deskH);
    int width = ChooseScreenWidth(deskW, deskH, HasWideDisplayMode());
    bool fullscreen = ReadFullscreenSetting(GetProfileStore()->GetCommonValue(L"Fullscreen"));
    ConfigureEngine(width, fullscreen);
    if (hge->System_Initiate() && InitGame()) hge->System_Start();
  }
  ShutdownGame();
  return 0;
}

bool InitGame() {
  // 1. Single instance: a second copy ends silently while the first runs on.
  gInstanceMutex = std::make_unique<InstanceLock>();
  InstanceLock::Result lock = gInstanceMutex->Acquire(kInstanceMutexName);
  if (lock == InstanceLock::Result::AlreadyRunning) {
    // The first copy owns the profiles file: this one must not write it.
    gSecondCopy = true;
    GetProfileStore()->DisableSaving();
    return false;
  }
  if (lock == InstanceLock::Result::Failed) {
    // No lock folder is no reason to refuse to play.
    GetEngine()->System_Log(L"Single-instance lock could not be taken; going on.");
  }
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
  if (!GetStringTable()->LoadDefault()) return false;
  GetStringTable()->SetLanguage();
  // 9. Animation table, then the action-point catalogue.
  if (!GetAnimationTable()->Load()) return false;
  if (!GetActionPointCatalogue()->Load()) return false;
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
  // The running game goes first (with its head-up display and tutorial),
  // then the action-point catalogue: the game's floors use the catalogue's
  // prototypes and the animation table's records.
  DeleteRunningGame();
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
