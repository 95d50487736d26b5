#include "ControllerHarness.h"

#include "audio/kaMusicPlayer.h"
#include "hgeGUI.h"
#include "hgeGUIObject.h"
#include "hud/kaHUD.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "screens/kaEndScreen.h"
#include "screens/kaLevelDescription.h"
#include "screens/kaMenuPause.h"
#include "stage/kaStageController.h"
#include "session/kaGame.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBox.h"

void ControllerPilot::Reset() {
  mPlayer.Reset();
  mQueue.clear();
  mLast = Input();
}

void ControllerPilot::Click(const hgeGUIObject* control) {
  Input at = mLast;
  // No control: the middle of the screen.
  at.x = control ? (control->rect.x1 + control->rect.x2) / 2.0f : GetScreenWidth() / 2.0f;
  at.y = control ? (control->rect.y1 + control->rect.y2) / 2.0f : GetScreenHeight() / 2.0f;
  at.down = false;
  at.key = 0;
  mQueue.push_back(at);
  at.down = true;
  mQueue.push_back(at);
  at.down = false;
  mQueue.push_back(at);
  mQueue.push_back(at);
}

void ControllerPilot::Press(int key) {
  Input press = mLast;
  press.down = false;
  press.key = key;
  mQueue.push_back(press);
  press.key = 0;
  mQueue.push_back(press);
  mQueue.push_back(press);
}

ControllerPilot::Input ControllerPilot::Next(kaStageController* controller) {
  if (hold) {
    mLast.down = false;
    mLast.key = 0;
    return mLast;
  }
  if (mQueue.empty() && controller) {
    kaGame* game = controller->GetSession();
    switch (controller->GetState()) {
      case kaStageController::kCutscene:
        Press(hgeKey::Enter);
        break;
      case kaStageController::kObjectives: {
        const kaLevelDescription* panel = controller->GetObjectivesPanel();
        if (panel->GetState() == kaLevelDescription::kShown) Click(panel->GetOkButton());
        break;
      }
      case kaStageController::kPlaying:
        if (pauseChoice != 0) {
          Press(hgeKey::Escape);
          break;
        }
        if (playing) {
          const ScriptedPlayer::Pointer p = mPlayer.Next(game);
          mLast.x = p.x;
          mLast.y = p.y;
          mLast.down = p.down;
          mLast.key = 0;
          return mLast;
        }
        break;
      case kaStageController::kEndScreen: {
        kaEndScreen* end = controller->GetEndScreen();
        if (!end) break;
        if (end->GetState() == kaEndScreen::kButtons) {
          const int choice = endScreenChoice ? endScreenChoice(*end)
                             : end->IsWon()  ? int(kaEndScreen::kQuitButton)
                                             : int(kaEndScreen::kTryAgainButton);
          Click(end->GetButton(choice));
        } else if (end->GetState() == kaEndScreen::kQuestion) {
          kaMessageBox* box = end->GetQuestionBox();
          if (box->GetState() == kaMessageBox::kWaiting) {
            Click(box->GetControls()->GetCtrl(kaMessageBox::kFirst));
          }
        }
        break;
      }
      case kaStageController::kPauseMenu: {
        kaMenuPause* menu = controller->GetPauseMenu();
        if (menu->GetState() == kaMenuPause::kIdle && pauseChoice != 0) {
          Click(menu->GetButton(pauseChoice));
          if (!kaMenuPause::QuestionKey(pauseChoice)) pauseChoice = 0;
        } else if (menu->GetState() == kaMenuPause::kQuestion) {
          kaMessageBox* box = menu->GetQuestionBox();
          if (box->GetState() == kaMessageBox::kWaiting) {
            Click(box->GetControls()->GetCtrl(kaMessageBox::kFirst));
            pauseChoice = 0;
          }
        }
        break;
      }
      case kaStageController::kHospitalLetter:
      case kaStageController::kFinalLetter:
        // The head-up display's OK answers a letter.
        if (game->GetState() == kaGame::kLetter) {
          kaMenuButton* ok = GetHUD()->GetMenuButton();
          if (ok && ok->bVisible && ok->bEnabled) Click(ok);
        }
        break;
      default:
        break;
    }
  }
  if (!mQueue.empty()) {
    mLast = mQueue.front();
    mQueue.pop_front();
    return mLast;
  }
  mLast.down = false;
  mLast.key = 0;
  return mLast;
}

void ControllerPilot::Inject(const Input& last, const Input& next) {
  HGE* engine = GetEngine();
  engine->Test_InjectMouseMove(next.x, next.y);
  if (next.down != last.down) engine->Test_InjectMouseButton(hgeKey::LButton, next.down);
  if (next.key != last.key) {
    if (last.key) engine->Test_InjectKey(last.key, 0, false);
    if (next.key) engine->Test_InjectKey(next.key, next.key, true);
  }
}

ControllerHarness::ControllerHarness() = default;
ControllerHarness::~ControllerHarness() { Finish(); }

bool ControllerHarness::Start(int mode, int difficulty) {
  Finish();
  mPilot.Reset();
  mFrames = 0;
  mController = std::make_unique<kaStageController>();
  if (!mController->Start(mode, difficulty)) {
    mController.reset();
    return false;
  }
  return true;
}

int ControllerHarness::Step(bool draw) {
  if (!mController) return kaStageController::kToMainMenu;
  HGE* engine = GetEngine();
  const ControllerPilot::Input input = mPilot.Next(mController.get());
  ControllerPilot::Inject(mInjected, input);
  mInjected = input;
  engine->Test_RunFrame();
  const float dt = engine->Timer_GetDelta();
  GetMouse()->Update(dt);
  GetMusicPlayer()->Update(dt);
  const int result = mController->Update(dt);
  if (draw && engine->Gfx_BeginScene()) {
    mController->Render();
    engine->Gfx_EndScene();
  }
  ++mFrames;
  return result;
}

int ControllerHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  int result = 0;
  for (int i = 0; i < maxFrames && result == 0; ++i) {
    if (done()) return 0;
    result = Step();
  }
  return result;
}

void ControllerHarness::Finish() {
  // Whatever is held is let go.
  if (GetEngine()) ControllerPilot::Inject(mInjected, ControllerPilot::Input());
  mInjected = ControllerPilot::Input();
  // The controller's deletion ends the session, the display and the tutorial.
  mController.reset();
}
