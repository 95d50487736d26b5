/*
 * Drives the program one frame at a time: FrameFunc advances whatever gScreenState selects, and
 * RenderFunc draws the same state from back to front. The state changes in the same frame in which
 * a screen is made or deleted, so drawing does not meet a pointer that has just become null. The
 * main menu stays alive beneath the screens opened from it, and its background alpha serves as the
 * curtain between menu and game. FrameFunc and UpdateMainMenuScreen return true to end the engine
 * loop.
 */
#include "app/kaScreenStateMachine.h"

#include <memory>
#include <type_traits>

#include "Desktop.h"
#include "app/kaLogoSequence.h"
#include "app/kaStartup.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "data/kaProfileStore.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "menus/kaMenuCommon.h"
#include "menus/kaMenuCredits.h"
#include "menus/kaMenuEndless.h"
#include "menus/kaMenuHighscores.h"
#include "menus/kaMenuMain.h"
#include "menus/kaMenuOptions.h"
#include "menus/kaMenuProfile.h"
#include "scene/kaCamera.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaObject.h"
#include "screens/kaMenuPause.h"
#include "stage/kaStageController.h"
#include "ui/kaMenuButtonAttach.h"

kaMenuMain* gMainMenu = nullptr;
kaMenuProfile* gMenuProfile = nullptr;
kaMenuOptions* gMenuOptions = nullptr;
kaMenuHighscores* gMenuHighscores = nullptr;
kaMenuCredits* gMenuCredits = nullptr;
kaMenuEndless* gMenuEndless = nullptr;
kaLogoSequence* gLogoSequence = nullptr;

namespace {
constexpr int kUnfocusedSleepMs = 100;

constexpr const wchar_t* kButtonSheet = L"Media\\Textures\\gui\\montage_mediobutton.dds";

// Takes the pointer by reference so the global itself becomes null. Deleting null does nothing,
// which lets callers use this whether or not the screen exists.
template <typename T>
void Delete(T*& screen) {
  delete screen;
  screen = nullptr;
}

// Every screen the main menu opens slides in over it and hands back here.
void BackToMainMenu(bool withLogo) {
  gScreenState = kScreenMainMenu;
  gMainMenu->Show(withLogo);
}

// A screen made for one visit: the one before goes, the new one is set up
// and slides in. False when it cannot be set up.
template <typename Screen>
bool OpenScreen(Screen*& screen, int state) {
  // The state changes before Init is tried, so after a failure it already names the new screen;
  // callers turn the false into an end of the loop.
  gScreenState = state;
  Delete(screen);
  screen = new Screen();
  if (!screen->Init()) return false;
  // Resolved at compile time: the branch not taken is discarded, so each Screen type needs just
  // the form of Show used for it.
  if constexpr (std::is_same_v<Screen, kaMenuOptions>) {
    screen->Show(false);  // the menu behind stays undimmed
  } else {
    screen->Show();
  }
  return true;
}

// A visit's screen that has closed goes, and the main menu comes back.
template <typename Screen>
void CloseWhenDone(Screen*& screen) {
  if (screen->GetState() != Screen::kDone) return;
  Delete(screen);
  BackToMainMenu(false);
}

// Sets the starting alpha and then hands over a fade to the target. The fade states in FrameFunc
// wait on IsFading to learn when it has finished.
void FadeMenuBackground(float from, float to, float speed) {
  gMainMenu->SetBackgroundAlpha(from);
  gMainMenu->FadeBackground(std::make_unique<kaFadeLinear>(to, speed));
}

// The game asked to go back to the menu (or the campaign ended): the menu
// music comes back and the menu's background fades in over the game.
void ReturnFromGame(int nextState) {
  // gStageController is left alive here, because the game is still drawn under the menu while it
  // fades in. The state passed in deletes it once the fade ends.
  gScreenState = nextState;
  gMainMenu->PlayMusic();
  FadeMenuBackground(0.0f, 1.0f, GetMenuTuning().menuFadeInSpeed);
}
void DeleteStageController() {
  delete gStageController;
  gStageController = nullptr;
}
}  // namespace

bool CreateLogoSequence() {
  Delete(gLogoSequence);
  gLogoSequence = new kaLogoSequence();
  return gLogoSequence->Build();
}

void DeleteMenuScreens() {
  Delete(gMainMenu);
  Delete(gMenuProfile);
  Delete(gMenuHighscores);
  Delete(gMenuOptions);
  Delete(gMenuCredits);
  Delete(gMenuEndless);
}

void DeleteLogoSequence() { Delete(gLogoSequence); }

bool BuildMainMenu() {
  Delete(gMainMenu);
  kaTextureManager* textures = GetTextureManager();
  gMainMenu = new kaMenuMain();
  if (!gMainMenu->Init(textures->GetTexture(L"Media\\Textures\\Menu\\Main\\mainmenu_border.dds"))) {
    return false;
  }
  kaTextureEntry* sheet = textures->GetTexture(kButtonSheet);
  gMainMenu->AddPlayerButton(
      sheet, MenuText(L"ButtonChangePlayer"),
      textures->GetTexture(L"Media\\Textures\\gui\\montage_insertbutton.dds"),
      GetProfileStore()->GetDefaultProfile());
  const struct {
    int id;
    const wchar_t* key;
  } buttons[] = {{kChoicePlay, L"ButtonPlay"},       {kChoiceEndless, L"ButtonEndless"},
                 {kChoiceOptions, L"ButtonOptions"}, {kChoiceBestNurses, L"ButtonBestNurses"},
                 {kChoiceCredits, L"ButtonCredits"}, {kChoiceQuit, L"ButtonQuit"}};
  for (const auto& b : buttons) gMainMenu->AddButton(b.id, sheet, MenuText(b.key));
  Delete(gMenuProfile);
  gMenuProfile = new kaMenuProfile();
  return gMenuProfile->Init();
}

void EnterEndlessMenu() {
  gScreenState = kScreenEndless;
  Delete(gMenuEndless);
  gMenuEndless = new kaMenuEndless();
  gMenuEndless->Init(GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\menuBGsmall.dds"));
  gMenuEndless->Show();
}

void StartGame(int mode, int difficulty) {
  gScreenState = kScreenMenuFadeOutOverGame;
  DeleteStageController();
  gStageController = new kaStageController();
  if (!gStageController->Start(mode, difficulty)) {
    // A game that cannot be set up (a data file of the pack missing or
    // damaged) is not played half made: the menu stays.
    GetEngine()->System_Log(L"The game could not be started; back to the main menu.");
    DeleteStageController();
    gMainMenu->SetBackgroundAlpha(1.0f);
    BackToMainMenu(true);
    return;
  }
  // The controller is drawn but not updated during this fade; FrameFunc moves to kScreenInGame
  // when the fade is over, and play advances from the following frame.
  FadeMenuBackground(1.0f, 0.0f, GetMenuTuning().menuFadeOutSpeed);
}

bool IsPauseMenuMoving() {
  if (!gStageController || gStageController->GetState() != kaStageController::kPauseMenu) {
    return false;
  }
  const kaMenuPause* menu = gStageController->GetPauseMenu();
  return menu && menu->GetState() != kaMenuPause::kIdle;
}

bool UpdateMainMenuScreen(float dt) {
  const int menuState = gMainMenu->GetState();
  const bool leaving = menuState == kaMenuMain::kButtonsOut || menuState == kaMenuMain::kPanelOut ||
                       menuState == kaMenuMain::kGone;
  if (!leaving) {
    const int id = gMainMenu->Update(dt);
    // Rewritten on each frame until the menu starts leaving, then left alone, so the id survives
    // the exit animation and selects the next screen at kGone.
    gMainMenuChoice = id;
    switch (id) {
      case 0:
        break;
      case kChoiceChangePlayer:
      case kChoiceOptions:
      case kChoiceBestNurses:
      case kChoiceCredits:
        // The flag mirrors the one given to BackToMainMenu on return: false for these four
        // screens, true for play and endless.
        gMainMenu->Hide(false);
        break;
      case kChoicePlay:
        // With no default profile, choice 2 is replaced by 1, which the switch at kGone reads to
        // pick the screen.
        if (GetProfileStore()->GetDefaultProfile().empty()) {
          // No player yet: the profile screen opens instead of the game.
          gMainMenuChoice = kChoiceChangePlayer;
          gMainMenu->Hide(false);
        } else {
          gMainMenu->Hide(true);
        }
        break;
      default:
        gMainMenu->Hide(true);
        break;
    }
    return false;
  }

  gMainMenu->Update(dt);
  if (gMainMenu->GetState() != kaMenuMain::kGone) return false;
  switch (gMainMenuChoice) {
    case kChoiceChangePlayer:
      gScreenState = kScreenProfile;
      gMenuProfile->Show();
      return false;
    case kChoicePlay:
      StartGame(0, 0);
      return false;
    case kChoiceEndless:
      EnterEndlessMenu();
      return false;
    case kChoiceOptions:
      // OpenScreen reports success, while true from here ends the program, hence the negation.
      return !OpenScreen(gMenuOptions, kScreenOptions);
    case kChoiceBestNurses:
      return !OpenScreen(gMenuHighscores, kScreenBestNurses);
    case kChoiceCredits:
      return !OpenScreen(gMenuCredits, kScreenCredits);
    case kChoiceQuit:
      return true;
    default:
      return false;
  }
}

bool FrameFunc() {
  HGE* hge = GetEngine();
  // An unfocused frame returns before the timer, mouse and music player are touched; the sleep
  // limits such frames to about ten a second instead of spinning.
  if (!gHasFocus && !IsPauseMenuMoving()) {
    // Nothing advances while the window has no focus, except the pause menu
    // finishing its flight.
    Sleep_Ms(kUnfocusedSleepMs);
    return false;
  }
  const float dt = hge->Timer_GetDelta();
  GetMouse()->Update(dt);
  GetMusicPlayer()->Update(dt);

  switch (gScreenState) {
    case kScreenLogos:
      gLogoSequence->Update(dt);
      // Checked after Update, so the menu is built in the very frame the last hold ends. It has to
      // exist before the next render, which draws it under the fading logos.
      if (gLogoSequence->IsLastLogoFadingOut()) {
        gScreenState = kScreenLogoFadeOverMenu;
        if (!BuildMainMenu()) return true;
        gMainMenu->PlayMusic();
      }
      break;
    case kScreenLogoFadeOverMenu:
      gLogoSequence->Update(dt);
      if (gLogoSequence->IsDone()) {
        DeleteLogoSequence();
        BackToMainMenu(true);
      }
      break;
    case kScreenMainMenu:
      return UpdateMainMenuScreen(dt);
    case kScreenProfile:
      gMenuProfile->Update(dt);
      if (gMenuProfile->GetState() == kaMenuProfile::kDone) {
        // Unlike the per-visit screens, the profile screen is kept for its next Show. The player
        // button is refreshed because the default profile may have changed, and the store is then
        // saved.
        BackToMainMenu(false);
        gMainMenu->GetPlayerButton()->SetAttachedText(GetProfileStore()->GetDefaultProfile());
        GetProfileStore()->Save();
      }
      break;
    case kScreenBestNurses:
      gMenuHighscores->Update(dt);
      CloseWhenDone(gMenuHighscores);
      break;
    case kScreenOptions:
      gMenuOptions->Update(dt);
      CloseWhenDone(gMenuOptions);
      GetMouse()->UpdatePosition();
      break;
    case kScreenCredits:
      gMenuCredits->Update(dt);
      CloseWhenDone(gMenuCredits);
      GetMouse()->UpdatePosition();
      break;
    case kScreenEndless:
      gMenuEndless->Update(dt);
      if (gMenuEndless->GetState() == kaMenuEndless::kDone) {
        // Read before Delete, as the id comes from the screen object. Difficulty is the distance
        // from kEasy, so kEasy starts an endless game at 0; an id outside the range returns to the
        // menu.
        const int chosen = gMenuEndless->GetChosenId();
        Delete(gMenuEndless);
        if (chosen >= kaMenuEndless::kEasy && chosen <= kaMenuEndless::kHard) {
          StartGame(1, chosen - kaMenuEndless::kEasy);
        } else {
          BackToMainMenu(true);
        }
      }
      GetMouse()->UpdatePosition();
      break;
    case kScreenInGame: {
      // A missing controller counts as a request for the main menu, so this state cannot get stuck
      // without a game. Results not tested below keep the game running.
      const int result =
          gStageController ? gStageController->Update(dt) : kaStageController::kToMainMenu;
      if (result == kaStageController::kQuitProgram) return true;
      if (result == kaStageController::kToMainMenu) {
        ReturnFromGame(kScreenMenuFadeInOverGame);
      } else if (result == kaStageController::kCampaignCompleted) {
        ReturnFromGame(kScreenMenuFadeInAfterCampaign);
      }
      break;
    }
    case kScreenMenuFadeInOverGame:
      gMainMenu->Update(dt);
      // While the fade runs nothing else changes. Afterwards the state moves on and the covered
      // game can be deleted, since kScreenMainMenu no longer draws it.
      if (gMainMenu->IsFading()) break;
      BackToMainMenu(true);
      DeleteStageController();
      break;
    case kScreenMenuFadeOutOverGame:
      gMainMenu->Update(dt);
      if (!gMainMenu->IsFading()) gScreenState = kScreenInGame;
      break;
    case kScreenMenuFadeInAfterCampaign:
      gMainMenu->Update(dt);
      // Same wait as in kScreenMenuFadeInOverGame, but the campaign's end leads to the logo and
      // then the credits.
      if (gMainMenu->IsFading()) break;
      gScreenState = kScreenMenuLogoBeforeCredits;
      gMainMenu->ShowLogo();
      DeleteStageController();
      break;
    case kScreenMenuLogoBeforeCredits:
      gMainMenu->Update(dt);
      // The credits open once the menu reaches kGone; when they close, CloseWhenDone leads to the
      // ordinary main menu.
      if (gMainMenu->GetState() != kaMenuMain::kGone) break;
      if (!OpenScreen(gMenuCredits, kScreenCredits)) return true;
      break;
    default:
      break;
  }
  return false;
}

bool RenderFunc() {
  HGE* hge = GetEngine();
  // Without a scene the frame is skipped, Gfx_EndScene included; false keeps the loop running.
  if (!hge->Gfx_BeginScene()) return false;
  kaMouse* mouse = GetMouse();
  switch (gScreenState) {
    case kScreenLogos:
      gLogoSequence->Render();
      break;
    case kScreenLogoFadeOverMenu:
      // The menu goes first so that it shows through as the logo backdrop loses alpha.
      gMainMenu->Render();
      gLogoSequence->Render();
      break;
    case kScreenMainMenu:
      gMainMenu->Render();
      mouse->Render();
      break;
    case kScreenProfile:
      gMainMenu->Render();
      gMenuProfile->Render();
      mouse->Render();
      break;
    case kScreenBestNurses:
      gMainMenu->Render();
      gMenuHighscores->Render();
      mouse->Render();
      break;
    case kScreenOptions:
      gMainMenu->Render();
      gMenuOptions->Render();
      mouse->Render();
      break;
    case kScreenCredits:
      gMainMenu->Render();
      gMenuCredits->Render();
      gMenuCredits->RenderText();
      mouse->Render();
      break;
    case kScreenEndless:
      gMainMenu->Render();
      gMenuEndless->Render();
      mouse->Render();
      break;
    case kScreenInGame:
      // The game draws the cursor itself where it shows one.
      if (gStageController) gStageController->Render();
      break;
    case kScreenMenuFadeInOverGame:
    case kScreenMenuFadeOutOverGame:
    case kScreenMenuFadeInAfterCampaign:
      // The game, then the menu fading over it.
      if (gStageController) gStageController->Render();
      gMainMenu->Render();
      break;
    case kScreenMenuLogoBeforeCredits:
      gMainMenu->Render();
      break;
    default:
      break;
  }
  // Drawn last to cover the screen's content. The global camera is applied because a screen may
  // have set its own, as kaLogoSequence::Render does.
  if (!gHasFocus && gFocusOverlay) {
    GetGlobalCamera()->Apply();
    gFocusOverlay->Render();
  }
  hge->Gfx_EndScene();
  return false;
}
