#include "app/kaScreenStateMachine.h"

#include "Desktop.h"
#include "app/kaStartup.h"
#include "audio/kaMusicPlayer.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaCamera.h"
#include "scene/kaObject.h"

namespace {
constexpr int kUnfocusedSleepMs = 100;
}  // namespace

bool UpdateMainMenuScreen(float /*dt*/) {
  // The main menu screen is not there yet: nothing to choose, nothing to quit.
  return false;
}

bool FrameFunc() {
  HGE* hge = GetEngine();
  if (!gHasFocus) {
    // Nothing advances while the window has no focus.
    Sleep_Ms(kUnfocusedSleepMs);
    return false;
  }
  float dt = hge->Timer_GetDelta();
  // Until the menus place the cursor themselves, it follows the mouse here.
  GetMouse()->UpdatePosition();
  GetMouse()->Update(dt);
  GetMusicPlayer()->Update(dt);

  switch (gScreenState) {
    case kScreenLogos:
      // No logo sequence to show: the last logo counts as fading out.
      gScreenState = kScreenLogoFadeOverMenu;
      break;
    case kScreenLogoFadeOverMenu:
      gScreenState = kScreenMainMenu;
      break;
    case kScreenMainMenu:
      return UpdateMainMenuScreen(dt);
    default:
      // Screens that are not there yet lead back to the main menu.
      gScreenState = kScreenMainMenu;
      break;
  }
  return false;
}

bool RenderFunc() {
  HGE* hge = GetEngine();
  if (!hge->Gfx_BeginScene()) return false;
  if (gScreenState >= kScreenMainMenu && gScreenState <= kScreenEndless) GetMouse()->Render();
  if (!gHasFocus && gFocusOverlay) {
    GetGlobalCamera()->Apply();
    gFocusOverlay->Render();
  }
  hge->Gfx_EndScene();
  return false;
}
