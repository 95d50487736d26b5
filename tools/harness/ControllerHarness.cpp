/*
 * Plays the stage controller from start to end with made-up input, one engine frame per step. On
 * each step the pilot looks at the controller's state, picks one input, and the harness injects
 * what changed since the last one before it runs the engine and updates the controller. Clicks,
 * drags and key presses are queued as several frames of input, and a new one is planned only when
 * the queue is empty, so the game has reacted to one gesture before the next is chosen. Start has
 * to succeed before Step does anything, and Finish lets go of held input before the controller is
 * deleted.
 */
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
#include "ui/kaMessageBoxImg.h"
#include "tutorial/kaTutorial.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "workshop/kaMachineScroller.h"
#include "workshop/kaWorkshop.h"
#include "workshop/kaWorkshopBuyScreen.h"
#include "workshop/kaWorkshopNurseColor.h"
#include "workshop/kaWorkshopSellScreen.h"
#include "hud/kaHUDFloorButtons.h"

// Clears progress only: hold, playing, shop, dress, pauseChoice and endScreenChoice keep their
// values, so what a caller has set lasts through a Start.
void ControllerPilot::Reset() {
  mPlayer.Reset();
  mQueue.clear();
  mLast = Input();
  mShopped = mDressed = false;
  mBuyWaits = 0;
  purchases = sales = 0;
}

// The centre is worked out now, not when the press is played: a rect from x 100 to 180 gives 140
// even if the control moves in the meantime.
void ControllerPilot::Click(const hgeGUIObject* control) {
  // No control: the middle of the screen.
  ClickAt(control ? (control->rect.x1 + control->rect.x2) / 2.0f : GetScreenWidth() / 2.0f,
          control ? (control->rect.y1 + control->rect.y2) / 2.0f : GetScreenHeight() / 2.0f);
}

// Takes four frames: pointer there, button down, button up, and one idle frame in which the game
// can react before the next plan.
void ControllerPilot::ClickAt(float x, float y) {
  Input at = mLast;
  at.x = x;
  at.y = y;
  at.down = false;
  at.key = 0;
  mQueue.push_back(at);
  at.down = true;
  mQueue.push_back(at);
  at.down = false;
  mQueue.push_back(at);
  mQueue.push_back(at);
}

// Takes twelve frames: arrive, press, eight moves and two released. From x 100 to 180 the moves
// are 110, 120 and so on, the eighth reaching the end point before the button goes up.
void ControllerPilot::DragAt(float x0, float y0, float x1, float y1) {
  Input at = mLast;
  at.key = 0;
  at.x = x0;
  at.y = y0;
  at.down = false;
  mQueue.push_back(at);
  at.down = true;
  mQueue.push_back(at);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    at.x = x0 + (x1 - x0) * float(i) / kSteps;
    at.y = y0 + (y1 - y0) * float(i) / kSteps;
    mQueue.push_back(at);
  }
  at.down = false;
  mQueue.push_back(at);
  mQueue.push_back(at);
}

// The key is held for one frame and followed by two without it. Inject only sends changes, so
// without that gap the same key pressed twice would look like one long press.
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
  // The queue is left untouched, so a gesture cut short by hold goes on from its next frame
  // afterwards.
  if (hold) {
    mLast.down = false;
    mLast.key = 0;
    return mLast;
  }
  // Leaving the workshop allows one more purchase on the next visit. mDressed is not cleared here,
  // so the outfit is changed once per Reset.
  if (controller && controller->GetState() != kaStageController::kWorkshop) {
    mShopped = false;
    mBuyWaits = 0;
  }
  if (mQueue.empty() && controller) {
    kaGame* game = controller->GetSession();
    switch (controller->GetState()) {
      case kaStageController::kWorkshop:
        PlanWorkshop(controller);
        break;
      case kaStageController::kCutscene:
        Press(hgeKey::Enter);
        break;
      case kaStageController::kObjectives: {
        const kaLevelDescription* panel = controller->GetObjectivesPanel();
        if (panel->GetState() == kaLevelDescription::kShown) Click(panel->GetOkButton());
        break;
      }
      case kaStageController::kPlaying:
        // The choice stays set while Escape opens the pause menu, where it is then used.
        if (pauseChoice != 0) {
          Press(hgeKey::Escape);
          break;
        }
        if (playing) {
          // The scripted player gives a pointer for each frame, so it bypasses the queue, which is
          // empty at this point.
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
          // A choice that raises a question stays set until the box is answered. Once cleared, it
          // no longer makes the playing state press Escape again.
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
  // A gesture planned above starts in this same frame.
  if (!mQueue.empty()) {
    mLast = mQueue.front();
    mQueue.pop_front();
    return mLast;
  }
  mLast.down = false;
  mLast.key = 0;
  return mLast;
}

// The caller must pass as last what was injected the time before, since button and key events are
// sent only for differences. The pointer moves first, so a press lands at the new position.
void ControllerPilot::Inject(const Input& last, const Input& next) {
  HGE* engine = GetEngine();
  engine->Test_InjectMouseMove(next.x, next.y);
  if (next.down != last.down) engine->Test_InjectMouseButton(hgeKey::LButton, next.down);
  if (next.key != last.key) {
    if (last.key) engine->Test_InjectKey(last.key, 0, false);
    if (next.key) engine->Test_InjectKey(next.key, next.key, true);
  }
}

namespace {

// The tutor's window, when it waits for its OK.
hgeGUIObject* TutorOk() {
  kaTutorial* tutorial = GetTutorial();
  kaMessageBoxImg* window = tutorial->IsActive() ? tutorial->GetWindow() : nullptr;
  if (!window || !window->HasFirstButton() || window->GetState() != kaMessageBox::kWaiting ||
      !window->GetControls()) {
    return nullptr;
  }
  return window->GetControls()->GetCtrl(kaMessageBox::kFirst);
}

// Zero means no lesson is running, which PlanWorkshop needs before it changes the outfit.
int TutorStep() { return GetTutorial()->IsActive() ? GetTutorial()->GetStep() : 0; }

}  // namespace

// Works towards one purchase over several calls: scroll, select, wait, buy. True means input was
// queued and the caller should return; false means nothing can be bought or the button stayed
// disabled too long.
bool ControllerPilot::PlanPurchase(kaWorkshop* workshop) {
  kaWorkshopBuyScreen* buy = workshop->GetBuyTab();
  kaMachineScroller* grid = buy->GetGrid();
  const std::vector<kaWorkshopEntry>& entries = buy->GetEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const int type = entries[i].type;
    const kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(type);
    if (!prototype || prototype->GetPrice() > workshop->GetMoneyTarget() ||
        buy->GetPlacesFor(type).empty()) {
      continue;
    }
    // Grid ids follow the order of the entries, so entry 2 is kFirstItem + 2.
    const int id = kaMachineScroller::kFirstItem + int(i);
    if (grid->GetSelectedId() != id) {
      kaMenuButton* item = grid->GetItem(id);
      // Further down the grid: one row at a time.
      if (!item || !item->bVisible) {
        Click(grid->GetControls().GetCtrl(kaMachineScroller::kDown));
      } else {
        Click(item);
      }
      return true;
    }
    hgeGUIObject* button = buy->GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy);
    if (!button) return false;
    if (!button->bEnabled) {
      // The tab shows the selection's button state from its next frame on.
      if (++mBuyWaits > kBuyWaitFrames) return false;
      mQueue.push_back(mLast);
      return true;
    }
    mBuyWaits = 0;
    // This only leads to the placing state; the purchase is counted there, when a place is
    // clicked.
    Click(button);
    return true;
  }
  return false;
}

// Queues at most one gesture per call, in order of urgency: the tutor's OK, the lesson's step, the
// outfit, a purchase, then the next day.
void ControllerPilot::PlanWorkshop(kaStageController* controller) {
  kaWorkshop* workshop = controller->GetWorkshop();
  kaGame* game = controller->GetSession();
  const int step = TutorStep();
  switch (workshop->GetState()) {
    case kaWorkshop::kInteractive: {
      if (hgeGUIObject* ok = TutorOk()) {
        Click(ok);
        return;
      }
      // A tutor window on its way holds the workshop.
      if (!GetTutorial()->IsWindowClosed()) return;
      hgeGUI& controls = workshop->GetControls();
      const auto tab = [&](int tabIndex) {
        Click(controls.GetCtrl(kaWorkshop::kBuyTabButton + tabIndex));
      };
      switch (step) {
        case 21203:  // the lesson's purchase
          if (workshop->GetTab() != kaWorkshop::kBuyTab) {
            tab(kaWorkshop::kBuyTab);
          } else {
            // The grid holds still: its first item or, when that cannot be
            // bought, the next day, which the lesson lets begin then.
            hgeGUIObject* buy =
                workshop->GetBuyTab()->GetControls().GetCtrl(kaWorkshopBuyScreen::kBuy);
            Click(buy && buy->bEnabled ? buy : controls.GetCtrl(kaWorkshop::kNextDay));
          }
          return;
        case 22102:
        case 22103:
        case 22105:  // the lesson's sales
          // With nothing to sell the sell button would lead nowhere, so the day is begun instead.
          if (workshop->GetSellTab()->GetEntries().empty()) {
            Click(controls.GetCtrl(kaWorkshop::kNextDay));
          } else if (workshop->GetTab() != kaWorkshop::kSellTab) {
            tab(kaWorkshop::kSellTab);
          } else {
            Click(workshop->GetSellTab()->GetControls().GetCtrl(kaWorkshopSellScreen::kSell));
          }
          return;
        case 22106:
          tab(kaWorkshop::kBuyTab);
          return;
        case 21701:
        case 22602:
        case 23202:
          tab(kaWorkshop::kExpensesTab);
          return;
        default:
          break;
      }
      if (dress && !mDressed && step == 0) {
        if (workshop->GetTab() != kaWorkshop::kOutfitTab) {
          tab(kaWorkshop::kOutfitTab);
          return;
        }
        // Set before the slider is looked up, so a missing one does not bring the pilot back here
        // forever.
        mDressed = true;
        if (const hgeGUIObject* red =
                workshop->GetOutfitTab()->GetControls().GetCtrl(kaWorkshopNurseColor::kRed)) {
          const float y = (red->rect.y1 + red->rect.y2) / 2.0f;
          const float from = (red->rect.x1 + red->rect.x2) / 2.0f;
          // Drags from the middle to a quarter of the width: a rect from 200 to 300 goes from 250
          // to 225.
          DragAt(from, y, red->rect.x1 + (red->rect.x2 - red->rect.x1) * 0.25f, y);
          return;
        }
      }
      if (shop && !mShopped) {
        if (workshop->GetTab() != kaWorkshop::kBuyTab) {
          tab(kaWorkshop::kBuyTab);
          return;
        }
        if (PlanPurchase(workshop)) return;
        // Nothing left to buy, so the same call goes on to the next day.
        mShopped = true;
      }
      Click(controls.GetCtrl(kaWorkshop::kNextDay));
      return;
    }
    case kaWorkshop::kPlacing:
    case kaWorkshop::kSelling: {
      if (hgeGUIObject* ok = TutorOk()) {
        Click(ok);
        return;
      }
      // The first blinking place in view; else the floor of the first one.
      int floor = -1;
      for (kaActionPoint* candidate : workshop->GetCandidates()) {
        float x = 0.0f, y = 0.0f;
        if (ScriptedPlayer::ScreenPointOn(game, candidate, x, y)) {
          ClickAt(x, y);
          // Counts the click as it is queued. Setting mShopped limits the pilot to one purchase
          // per visit.
          if (workshop->GetState() == kaWorkshop::kPlacing) {
            ++purchases;
            mShopped = true;
          } else {
            ++sales;
          }
          return;
        }
        if (floor < 0 && candidate->GetFloor() != game->GetCurrentFloor()) {
          floor = candidate->GetFloor();
        }
      }
      // One floor per click: from floor 1 to 3 it clicks up, waits for the camera to stop, and a
      // later call clicks again.
      if (floor >= 0 && !game->IsCameraMoving()) {
        kaHUDFloorButtons& buttons = GetHUD()->GetFloorButtons();
        Click(floor > game->GetCurrentFloor() ? buttons.GetUp() : buttons.GetDown());
      }
      return;
    }
    default:
      return;
  }
}

ControllerHarness::ControllerHarness() = default;
ControllerHarness::~ControllerHarness() { Finish(); }

bool ControllerHarness::Start(int mode, int difficulty) {
  // The old controller goes first, because its deletion ends the session, display and tutorial
  // that the new one will use.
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
  // Kept apart from the pilot's own last input, which Reset clears while the engine may still hold
  // a button or key.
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

// Returns 0 both when done holds and when the frames run out, so a caller that must tell them
// apart checks its condition again. Any other value is the controller's own result, which ends the
// run early.
int ControllerHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  int result = 0;
  for (int i = 0; i < maxFrames && result == 0; ++i) {
    if (done()) return 0;
    result = Step();
  }
  return result;
}

// May be called repeatedly: with nothing held and no controller, it only moves the pointer.
void ControllerHarness::Finish() {
  // Whatever is held is let go.
  if (GetEngine()) ControllerPilot::Inject(mInjected, ControllerPilot::Input());
  mInjected = ControllerPilot::Input();
  // The controller's deletion ends the session, the display and the tutorial.
  mController.reset();
}
