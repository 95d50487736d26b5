#include "app/kaStartup.h"

#include <cwchar>
#include <memory>

#include "Desktop.h"
#include "InstanceLock.h"
#include "app/kaScreenStateMachine.h"
#include "data/kaGlobals.h"
#include "kaEngine.h"

int gScreenState = kScreenLogos;
kaStageController* gStageController = nullptr;
bool gHasFocus = true;
int gMainMenuChoice = 0;

namespace {
constexpr int kScreenHeight = 600;
constexpr const char* kInstanceMutexName = "Lumras_Velorin_MUTEX";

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
    // The player's Common/Fullscreen value comes from the profiles store;
    // until it exists the value counts as missing.
    bool fullscreen = ReadFullscreenSetting(nullptr);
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
    gSecondCopy = true;
    return false;
  }
  if (lock == InstanceLock::Result::Failed) {
    // No lock folder is no reason to refuse to play.
    GetEngine()->System_Log(L"Single-instance lock could not be taken; going on.");
  }
  // Steps 2-10 (texture manager, fonts, sound and volumes, logos, cursor,
  // language, animation table, catalogue, focus overlay) join here in that
  // order as their services are built.
  return true;
}

void ApplyVolumes() {
  // The saved volumes reach the sound service once both exist.
}

bool IsSecondCopy() { return gSecondCopy; }

void ShutdownGame() {
  // The running game goes first: its floors still use the catalogue's
  // prototypes and the animation table's records.
  // Then, each when it exists: catalogue, animation table, screens, logos,
  // focus overlay, cursor, music, sound (thread stopped first), fonts,
  // profiles store (saved, except by a second copy), strings, dead keys,
  // texture manager.
  DeleteGlobals();
  ReleaseEngine();
  gInstanceMutex.reset();
}

bool OnFocusLost() {
  gHasFocus = false;
  return false;
}

bool OnFocusGain() {
  gHasFocus = true;
  return false;
}

bool OnGfxRestore() { return true; }

bool OnExit() { return true; }
