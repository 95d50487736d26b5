/*
 * Leads the player through a table of numbered steps, each with optional arrows and window and a
 * trigger that moves it on. SetStep enters a step by fading the old arrows and letting EnterStep
 * put up the new row's; a number without a row ends the tutorial. Progress comes from the player
 * closing a window, from game events tested by Matches, and from conditions PollStep looks at
 * during Update. Fire answers a match by entering the next number, at once or after a wait on a
 * patient. The gate methods read the same step number to hold back time, new patients and moves.
 */
#include "tutorial/kaTutorial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "hud/kaHUD.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"
#include "scene/kaCamera.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorialSteps.h"
#include "ui/kaMessageBoxImg.h"

namespace {
// Made on first use, deleted by DeleteTutorial.
kaTutorial* gTutorial = nullptr;

using Step = kaTutorialStep;

using namespace kaTutorialPoint;

// The step that waits for patient 0's drop on a physiotherapy machine and
// for its prescription on the first upper floor's shelf, in either order.
constexpr int kShelvingStep = 13107;
// The steps whose modal window leaves the game running.
constexpr int kClockStep = 11118;

const wchar_t kFlyIn[] = L"Media\\Audio\\MenuWindowFlyIn.ogg";
const wchar_t kFlyOut[] = L"Media\\Audio\\MenuWindowFlyOut.ogg";
const wchar_t kOkPanel[] = L"Media\\Textures\\gui\\menuBGsmall.dds";
const wchar_t kPlainPanel[] = L"Media\\Textures\\Tutorial\\tutorial_window.dds";
const wchar_t kButtons[] = L"Media\\Textures\\gui\\DAMINIBUTTONS.dds";
const wchar_t kFace[] =
    L"Media\\Textures\\Tutorial\\bolacha cara_senhora com figura gastronomica.dds";
const wchar_t kAngryKey[] = L"DoneAngryPatientTutorial";

bool InRange(int step, int first, int last) { return step >= first && step <= last; }

// The screen's side margin beyond an 800-wide design.
float Margin() { return (GetScreenWidth() - 800.0f) / 2.0f; }

// The count of lit stars serves as the stage and becomes the hundreds digit of a step number.
int StageNumber() { return GetHUD()->GetStars().lit; }

// No patient gives -1, so the event code can compare numbers without a null test.
int PatientNumber(const kaPatient* patient) { return patient ? patient->GetNumber() : -1; }

// Where a point of a floor is drawn on the screen: the floor's place, the
// screen's margin, then the game's camera as it draws.
bool FloorToScreen(int floorIndex, float x, float y, float* sx, float* sy) {
  const kaGame* game = FindGame();
  const kaLevel* floor = game ? game->GetFloor(floorIndex) : nullptr;
  if (!floor) return false;
  const kaCamera* camera = game->GetCamera();
  const float zoom = camera->GetZoom();
  const float cx = std::floor(GetScreenWidth() / 2.0f);
  const float cy = std::floor(GetScreenHeight() / 2.0f);
  // Zoom works about the screen centre. On a 1000-wide screen the margin is 100, so x 400 on a
  // floor at 0 becomes 500, the centre itself, and the zoom leaves it there before the camera's
  // shift is added.
  const float wx = x + Margin() + floor->GetFloorX();
  const float wy = y + floor->GetFloorY();
  *sx = (wx - cx) * zoom + cx + zoom * camera->GetX();
  *sy = (wy - cy) * zoom + cy + zoom * camera->GetY();
  return true;
}
}  // namespace

// The five values fill mTuning in the order of its members, so this list and the struct must keep
// the same order.
kaTutorial::kaTutorial()
    : mTuning{GetGlobalFloat(L"kaTutorial", L"ArrowFadeSpeed"),
              GetGlobalFloat(L"kaTutorial", L"ArrowMoveOffset"),
              GetGlobalFloat(L"kaTutorial", L"ArrowMoveSpeed"),
              GetGlobalFloat(L"kaTutorial", L"ArrowMoveFadeIn"),
              GetGlobalFloat(L"kaTutorial", L"ArrowMoveFadeOut")} {}

kaTutorial::~kaTutorial() {
  kaSound* sound = GetSound();
  if (mFlyInSound) sound->Release(mFlyInSound);
  if (mFlyOutSound) sound->Release(mFlyOutSound);
}

// ---- life cycle ---------------------------------------------------------

bool kaTutorial::Init(const wchar_t* arrowTexture) {
  const float s = GetScreenScale();
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  mArrowPicture =
      std::make_unique<kaObject>(GetTextureManager()->GetTexture(arrowTexture), 0.0f, 0.0f);
  // Pivot and rotation centre lie in the middle of the lower edge, so an unflipped arrow is placed
  // by its bottom, not by its corner.
  mArrowPicture->SetPivot(0.5f, 1.0f);
  mArrowPicture->SetRotationCentre(0.5f, 1.0f);
  mClockPoint[0] = w - 47.5f * s;
  mClockPoint[1] = mArrowPicture->GetFrameHeight() * mArrowPicture->GetScaleY() + 125.0f * s;
  // Measured from the screen centre: at 800 by 600 and a scale of 1 the first point is 470, 450.
  // EnterStep picks one by the arrow's index, so the order matters.
  const float points[6][2] = {
      {w / 2 + 70 * s, h / 2 + 150 * s}, {w / 2 + 70 * s, h / 2 + 150 * s},
      {w / 2 - 270 * s, h / 2 - 80 * s}, {w / 2 - 90 * s, h / 2 - 80 * s},
      {w / 2 + 90 * s, h / 2 - 80 * s},  {w / 2 - 80 * s, h / 2},
  };
  std::copy(&points[0][0], &points[0][0] + 12, &mWorkshopPoints[0][0]);
  mWindow = std::make_unique<kaMessageBoxImg>(GetTextureManager()->GetTexture(kPlainPanel),
                                              GetTextureManager()->GetTexture(kButtons),
                                              GetTextureManager()->GetTexture(kFace));
  return true;
}

void kaTutorial::StartStage() { StartChain(11000); }

void kaTutorial::StartWorkshop() { StartChain(21001); }

void kaTutorial::StartChain(int base) {
  const kaGame* game = FindGame();
  // Without a session, or in endless mode, nothing starts and the present state stays as it was.
  if (!game || game->GetMode() == kaGame::kModeEndless) return;
  mWaiting = mWaitForBalloon = false;
  mWaitPatient = -1;
  mActive = true;
  mClosing = false;
  HideArrows();
  // Hospital index 1 with two lit stars gives 11000 + 1000 + 200 = 12200 for a stage and 22201 for
  // a workshop. If the table has no such row, SetStep closes the tutorial again.
  SetStep(base + game->GetHospitalIndex() * 1000 + StageNumber() * 100);
}

// Drops the arrows at once instead of fading them, and unlike Close leaves the step, the window
// and the active flag alone.
void kaTutorial::Reset() {
  mWaiting = mWaitForBalloon = false;
  mWaitPatient = -1;
  mSavedWait = SavedWait();
  mArrows.clear();
}

// The tutorial counts as inactive at once, which opens the gates, while mClosing keeps Update and
// Render going until the window has closed and the last arrow has faded.
void kaTutorial::Close() {
  mClosing = true;
  CloseWindow();
  HideArrows();
  mActive = false;
  mWaiting = mWaitForBalloon = false;
  mWaitPatient = -1;
  mReturnStep = -1;
  mSavedWait = SavedWait();
}

void kaTutorial::StartAngryPatient() {
  kaProfileStore* profiles = GetProfileStore();
  if (profiles->GetInt(kAngryKey) == 1) return;
  // Stored before the lesson starts, so a lesson broken off halfway is not shown again.
  profiles->SetInt(kAngryKey, 1);
  profiles->Save();
  if (mActive) {
    HideArrows();
    mReturnStep = mStep;
    // The interrupted step's wait comes back with it.
    mSavedWait = {mWaiting, mWaitForBalloon, mWaitPatient, mPendingStep};
  } else {
    mActive = true;
    mClosing = false;
    mReturnStep = -1;
    mSavedWait = SavedWait();
  }
  // The lesson must start without a wait, or UpdateWait would leave it for the old pending step as
  // soon as that patient was ready.
  mWaiting = mWaitForBalloon = false;
  mWaitPatient = -1;
  SetStep(kFirstAngryStep);
}

// ---- steps --------------------------------------------------------------

const std::vector<kaTutorialStep>& kaTutorial::GetSteps() { return GetTutorialSteps(); }

const kaTutorialStep* kaTutorial::FindStep(int step) {
  for (const kaTutorialStep& row : GetTutorialSteps()) {
    if (row.id == step) return &row;
  }
  return nullptr;
}

std::wstring kaTutorial::GetTextKey(int step) {
  wchar_t key[64];
  std::swprintf(key, 64, L"Tutorial%d.%d.%d.%d", step / 10000, (step % 10000) / 1000,
                (step % 1000) / 100, step % 100);
  return key;
}

void kaTutorial::SetStep(int step) {
  mStep = step;
  // Done before EnterStep adds the new arrows, because HideArrows marks whatever is in the list.
  // Old and new arrows can share the screen while the old ones fade.
  HideArrows();
  if (!FindStep(step)) {
    Close();
    return;
  }
  mActive = true;
  mClosing = false;
  EnterStep(step, true);
}

// The step must have a row, since the lookup is not tested here; both callers check first.
// entryActions is false on the way back to an interrupted step, so that its orders are not cleared
// or its progress reset a second time.
void kaTutorial::EnterStep(int step, bool entryActions) {
  const kaTutorialStep& row = *FindStep(step);
  mCloseHandled = false;
  // A point that was dirty during an earlier step does not count; kPointClean has to see it busy
  // within this one.
  mSeenBusy = false;
  if (entryActions) {
    switch (row.entry) {
      case Step::kAdvance:
        // Such a row is only passed through. The nested call has set up the next step in full, so
        // this one must return before it adds the old row's arrows and window.
        SetStep(step + 1);
        return;
      case Step::kClearNurseOrders:
        GetNursePath()->Clear();
        break;
      case Step::kHalvesOpen:
        mOtherHalfDone = false;
        break;
      case Step::kNeedsXRayAndBed: {
        const kaGame* game = FindGame();
        if (!game || !game->HasActionPointType(kXRay) || !game->HasActionPointType(kBed)) {
          Close();
          return;
        }
        break;
      }
      default:
        break;
    }
  }
  const float s = GetScreenScale();
  const float margin = Margin();
  for (const kaTutorialArrowSpec& spec : row.arrows) {
    switch (spec.target) {
      case kaTutorialArrowSpec::kFixed: {
        // GetArrowTip adds one margin later, so after the two corrections below index 5 ends with
        // none and index 7 with two. On a 1000-wide screen that is 0 and 200, against 100 for the
        // others.
        float x = kTutorialFixedTargets[spec.index][0] * s;
        const float y = kTutorialFixedTargets[spec.index][1] * s;
        // P6 points at the head-up display, P8 at the floor's right side.
        if (spec.index == 5) x -= margin;
        if (spec.index == 7) x += margin;
        AddArrow(spec.flipX, spec.flipY, x, y);
        break;
      }
      case kaTutorialArrowSpec::kAbovePatient:
        AddPatientArrow(spec.index, spec.above);
        break;
      case kaTutorialArrowSpec::kClock:
        // The clock and workshop points are full screen positions, so the margin GetArrowTip will
        // add is taken off beforehand.
        AddArrow(spec.flipX, spec.flipY, mClockPoint[0] - margin, mClockPoint[1]);
        break;
      case kaTutorialArrowSpec::kWorkshop:
        AddArrow(spec.flipX, spec.flipY, mWorkshopPoints[spec.index][0] - margin,
                 mWorkshopPoints[spec.index][1]);
        break;
      case kaTutorialArrowSpec::kRemembered:
        // The target was remembered with the margin taken off, and this puts it back: on a
        // 1000-wide screen a point at x 400 is kept as 300 and becomes 400 again. The floor then
        // makes GetArrowTip place it through the camera.
        AddArrow(spec.flipX, spec.flipY, mArrowTarget[0] + margin, mArrowTarget[1]);
        mArrows.back().floor = mArrowTargetFloor;
        break;
      default:
        break;
    }
  }
  // A row without a window leaves one that is still open from an earlier step standing.
  if (row.window != Step::kNoWindow) ShowWindow(step, row.window == Step::kWithOk);
}

void kaTutorial::ShowWindow(int step, bool withOk) {
  kaStringTable* strings = GetStringTable();
  const std::wstring text = strings->GetString(GetTextKey(step).c_str());
  const std::wstring ok = strings->GetString(L"ButtonOk");
  kaTextureManager* textures = GetTextureManager();
  // A window still open is dropped here at once, without flying out.
  mWindow.reset();
  mWindow = std::make_unique<kaMessageBoxImg>(textures->GetTexture(withOk ? kOkPanel : kPlainPanel),
                                              textures->GetTexture(kButtons),
                                              textures->GetTexture(kFace));
  // Only a window with a button holds the game behind a dim.
  mWindow->SetDimmed(withOk);
  const Placement at = GetWindowPlacement(step);
  mWindow->ShowAt(at.hotX, at.hotY, at.x, at.y, text, withOk ? ok.c_str() : nullptr, nullptr);
  mCloseHandled = false;
  // No window state is -1, so PlayWindowSounds notices the new window even if the old one was in
  // the same state.
  mWindowState = -1;
  if (withOk) GetSound()->PauseAll();
}

// The first pair is the spot within the window, as a share of its size, that is laid on the screen
// position in the second pair. 1, 0 with w - 80, 50 thus hangs the window by its top right corner,
// 80 in from the right edge at a scale of 1. Steps not listed get the centre.
kaTutorial::Placement kaTutorial::GetWindowPlacement(int step) {
  const float s = GetScreenScale();
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  const auto in = [step](std::initializer_list<int> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  };
  if (in({11103, 11105, 11107, 11108, 11110, 11111, 11117, 11203, 11302})) {
    return {1.0f, 0.0f, w - 80 * s, 50 * s};
  }
  if (in({11104, 11202, 11501, 13102, 21204, 22104})) return {0.0f, 0.0f, 80 * s, 50 * s};
  if (step == 11116) return {0.5f, 0.75f, w / 2, h / 2};
  if (in({13107, 21702})) return {0.5f, 1.0f, w / 2, h - 30 * s};
  if (in({21203, 21701, 22103, 22602, 23202})) return {0.0f, 0.5f, 40 * s, h / 2 + 30 * s};
  if (in({21205, 21501, 22102, 22106})) return {1.0f, 0.5f, w - 80 * s, h / 2 + 30 * s};
  return {0.5f, 0.5f, w / 2, h / 2};
}

void kaTutorial::CloseWindow() {
  if (!mWindow) return;
  // Closed by the game, not by the player: the step does not move on.
  mCloseHandled = true;
  if (!mWindow->IsClosed() && !mWindow->IsClosing()) mWindow->Close();
}

// ---- arrows -------------------------------------------------------------

void kaTutorial::AddArrow(bool flipX, bool flipY, float targetX, float targetY) {
  Arrow arrow;
  arrow.target[0] = targetX;
  arrow.target[1] = targetY;
  arrow.flipX = flipX;
  arrow.flipY = flipY;
  // The carrier has no picture of its own. It lends the arrow its bobbing offset and its alpha, so
  // that one mArrowPicture can be drawn for several arrows.
  arrow.carrier = std::make_unique<kaObject>();
  arrow.carrier->SetPosition(0.0f, 0.0f);
  arrow.carrier->SetAlpha(0.0f);
  arrow.carrier->SetFade(std::make_unique<kaFadeLinear>(1.0f, mTuning.fadeSpeed));
  mArrows.push_back(std::move(arrow));
}

void kaTutorial::AddPatientArrow(int patientNumber, float above) {
  // The target stays 0, 0 because GetArrowTip works out the place afresh from the patient, and so
  // the arrow follows a walking one.
  AddArrow(false, false, 0.0f, 0.0f);
  mArrows.back().patient = patientNumber;
  mArrows.back().above = above;
}

void kaTutorial::HideArrows() {
  for (Arrow& arrow : mArrows) {
    // Fire and SetStep may both hide the same arrows; the second call must not restart their fade.
    if (arrow.done) continue;
    arrow.carrier->SetFade(std::make_unique<kaFadeLinear>(0.0f, mTuning.fadeSpeed));
    arrow.done = true;
  }
}

void kaTutorial::UpdateArrows(float dt) {
  for (Arrow& arrow : mArrows) {
    kaObject* carrier = arrow.carrier.get();
    carrier->Update(dt);
    if (carrier->IsMovementDone()) {
      // Turns the arrow round after each finished move. With a moveOffset of 10, y 0 picks -10,
      // and a negative y then picks 10.
      const float offset = carrier->GetY() < 0.0f ? mTuning.moveOffset : -mTuning.moveOffset;
      carrier->SetMovement(std::make_unique<kaMovementFade>(
          0.0f, offset, mTuning.moveSpeed, mTuning.moveFadeIn, mTuning.moveFadeOut));
    }
  }
  // Both tests are needed: an arrow that has finished fading in also reports its fade as done, but
  // is still wanted.
  std::erase_if(mArrows,
                [](const Arrow& arrow) { return arrow.done && arrow.carrier->IsFadeDone(); });
}

// Gives the tip on the screen with the bobbing offset added. False if the patient has left or the
// floor does not exist; the arrow is then not drawn but stays in the list until it is hidden.
bool kaTutorial::GetArrowTip(const Arrow& arrow, float* x, float* y) const {
  float tx = arrow.target[0];
  float ty = arrow.target[1];
  int floor = arrow.floor;
  if (arrow.patient >= 0) {
    const kaPatient* patient = FindPatient(arrow.patient);
    if (!patient) return false;
    tx = patient->GetX();
    ty = patient->GetY() - arrow.above * GetScreenScale();
    floor = patient->GetFloor();
  }
  if (floor >= 0) {
    // A point of a floor, seen through the camera (which adds the margin).
    if (!FloorToScreen(floor, tx, ty, &tx, &ty)) return false;
  } else {
    tx += Margin();
  }
  *x = arrow.carrier->GetX() + tx;
  *y = arrow.carrier->GetY() + ty;
  return true;
}

void kaTutorial::RenderArrows() {
  if (!mArrowPicture) return;
  hgeSprite* sprite = mArrowPicture->GetSprite();
  bool flipX = false, flipY = false;
  // The arrows share this sprite, so its flip and the picture's alpha are kept here and put back
  // after the loop.
  sprite->GetFlip(&flipX, &flipY);
  const float alpha = mArrowPicture->GetAlpha();
  for (const Arrow& arrow : mArrows) {
    float x = 0.0f, y = 0.0f;
    if (!GetArrowTip(arrow, &x, &y)) continue;
    sprite->SetFlip(arrow.flipX, arrow.flipY);
    mArrowPicture->SetAlpha(arrow.carrier->GetAlpha());
    mArrowPicture->RenderAt(x - mArrowPicture->GetX(), y - mArrowPicture->GetY());
  }
  sprite->SetFlip(flipX, flipY);
  mArrowPicture->SetAlpha(alpha);
}

// ---- frame --------------------------------------------------------------

void kaTutorial::Update(float dt) {
  if (!mActive && !mClosing) return;
  if (mWindow) mWindow->Update(dt);
  UpdateArrows(dt);
  PlayWindowSounds();
  // While closing, only the window, the arrows and the sounds still run; no trigger or wait can
  // bring up another step.
  if (mClosing) {
    if ((!mWindow || mWindow->IsClosed()) && mArrows.empty()) mClosing = false;
    return;
  }
  if (mWindow && mWindow->IsClosed() && !mCloseHandled) {
    // Set before the call, because the call may show the next step's window and clear the flag for
    // it. Set afterwards, it would make that window's own closing go unnoticed.
    mCloseHandled = true;
    if (mWindow->GetResult() != 0) OnWindowClosedByPlayer();
    // Closing the window may have ended the tutorial, and then there is no step left to wait for
    // or poll.
    if (!mActive) return;
  }
  if (mWaiting) {
    UpdateWait();
    return;
  }
  PollStep();
}

void kaTutorial::Render() {
  if (!mActive && !mClosing) return;
  // Over the game, on the screen: no camera.
  if (HGE* engine = GetEngine()) engine->Gfx_SetTransform();
  RenderArrows();
  if (mWindow) mWindow->Render();
}

void kaTutorial::PlayWindowSounds() {
  const int state = mWindow ? mWindow->GetState() : -1;
  if (state == mWindowState) return;
  mWindowState = state;
  // Once as the window starts to fly in or out.
  if (state == kaMessageBox::kOpening) GetSound()->PlaySound(mFlyInSound, kFlyIn, false, true);
  if (state == kaMessageBox::kClosing) GetSound()->PlaySound(mFlyOutSound, kFlyOut, false, true);
}

void kaTutorial::OnWindowClosedByPlayer() {
  const kaTutorialStep* row = FindStep(mStep);
  if (!row) return;
  switch (row->closed) {
    case Step::kNext:
      SetStep(mStep + 1);
      break;
    case Step::kHideNext:
      HideArrows();
      SetStep(mStep + 1);
      break;
    // The step itself stays and now waits for its trigger.
    case Step::kHideStay:
      HideArrows();
      break;
    case Step::kReturn: {
      const int back = mReturnStep;
      mReturnStep = -1;
      // A return step of -1 means that the angry patient lesson started on its own, so there is
      // nothing to go back to.
      if (back < 0 || !FindStep(back)) {
        Close();
        return;
      }
      // Back to the interrupted step as it was: its arrows and window, not
      // its entry actions, and the wait it had.
      mStep = back;
      HideArrows();
      EnterStep(back, false);
      mWaiting = mSavedWait.waiting;
      mWaitForBalloon = mSavedWait.balloon;
      mWaitPatient = mSavedWait.patient;
      mPendingStep = mSavedWait.pending;
      mSavedWait = SavedWait();
      break;
    }
    default:
      break;
  }
}

// Holds the step until the patient shows a balloon or, with balloon false, stands still;
// UpdateWait then enters pendingStep. Meanwhile PollStep does not run and drops, uses and nurse
// arrivals do not move the step.
void kaTutorial::StartWait(int patientNumber, bool balloon, int pendingStep) {
  mWaitPatient = patientNumber;
  mPendingStep = pendingStep;
  mWaiting = true;
  mWaitForBalloon = balloon;
}

void kaTutorial::UpdateWait() {
  const kaPatient* patient = FindPatient(mWaitPatient);
  // One who has left is not waited for any longer.
  const bool over =
      !patient || (mWaitForBalloon ? patient->IsBalloonShown() : !patient->IsMoving());
  if (!over) return;
  // Cleared before SetStep, which leaves a wait in place when it enters a step; the new step would
  // otherwise begin by waiting.
  mWaiting = mWaitForBalloon = false;
  mWaitPatient = -1;
  SetStep(mPendingStep);
}

// Tests the triggers that no event call announces, once per Update while no wait is on.
void kaTutorial::PollStep() {
  const kaTutorialStep* row = FindStep(mStep);
  if (!row) return;
  kaGame* game = FindGame();
  // A remembered patient who has left cannot be waited for.
  if (row->patient == Step::kRememberedPatient && mRememberedPatient >= 0 &&
      !FindPatient(mRememberedPatient)) {
    SetStep(mStep + 1);
    return;
  }
  switch (row->trigger) {
    case Step::kSeated: {
      kaPatient* patient = FindPatient(row->patient);
      kaActionPoint* point = patient ? patient->GetCurrentActionPoint() : nullptr;
      if (point && point->GetType() == row->pointType) Fire(*row, point, patient);
      break;
    }
    case Step::kPointClean: {
      kaLevel* floor = game ? game->GetFloor(0) : nullptr;
      if (!floor) break;
      kaActionPoint* first = nullptr;
      // Only the first point of the type on floor 0 is watched, so the state of a second one makes
      // no difference.
      for (const auto& [id, point] : floor->GetActionPoints()) {
        if (point && point->GetType() == row->pointType) {
          first = point;
          break;
        }
      }
      if (!first) break;
      const bool busy = first->GetPatientCount() > 0 || first->NeedsCleaning();
      // Taken note of while it was used or dirty; then it is clean again.
      if (busy) {
        mSeenBusy = true;
      } else if (mSeenBusy) {
        Fire(*row, first, nullptr);
      }
      break;
    }
    case Step::kTimeRunningOut:
      if (game && game->IsTimeRunningOut()) Fire(*row, nullptr, nullptr);
      break;
    case Step::kFloorShown:
      // For this trigger the row's pointType holds a floor index, not a type of point. The camera
      // must have come to rest there as well.
      if (game && game->GetCurrentFloor() == row->pointType && !game->IsCameraMoving()) {
        Fire(*row, nullptr, nullptr);
      }
      break;
    default:
      break;
  }
}

bool kaTutorial::Matches(const kaTutorialStep& row, int event, kaActionPoint* point,
                         kaPatient* patient) const {
  // A kUsedOrArrived row takes whichever event comes first. The other one is then tested against
  // the step that follows.
  const bool kind = row.trigger == event || (row.trigger == Step::kUsedOrArrived &&
                                             (event == Step::kUsed || event == Step::kArrived));
  if (!kind || !point) return false;
  // A pointType of 0 accepts a point of whatever type.
  if (row.pointType != 0 && point->GetType() != row.pointType) return false;
  const int number = PatientNumber(patient);
  if (row.patient == Step::kRememberedPatient) {
    // The test for a negative number matters: with no patient here and none remembered both are
    // -1, and they would otherwise match.
    if (number < 0 || number != mRememberedPatient) return false;
  } else if (row.patient != Step::kAny && number != row.patient) {
    return false;
  }
  const kaPatientCourse* course = patient ? patient->GetCourse() : nullptr;
  switch (row.condition) {
    case Step::kBedListFromZero:
      return course && !course->mBed.empty() && course->mBed.front() == 0;
    case Step::kFirstMachineXRay:
      return course && !course->mMachines.empty() && course->mMachines.front() == kXRay;
    case Step::kCourseFinished:
      return patient && GetCourseMachine(course) == 0;
    default:
      return true;
  }
}

void kaTutorial::RememberPointTarget(kaActionPoint* point) {
  mArrowTarget[0] = point->GetX() - Margin();
  mArrowTarget[1] = point->GetY() - 50.0f * GetScreenScale();
  mArrowTargetFloor = point->GetFloor();
}

// The order counts. Arrows and window go first, since after SetStep they would be the new step's.
// The target is remembered before SetStep too, because EnterStep reads it for a kRemembered arrow.
void kaTutorial::Fire(const kaTutorialStep& row, kaActionPoint* point, kaPatient* patient) {
  if (row.hideArrows) HideArrows();
  if (row.closeWindow) CloseWindow();
  switch (row.remember) {
    case Step::kRememberPoint:
      if (point) RememberPointTarget(point);
      break;
    case Step::kRememberHead:
      if (patient) {
        mArrowTarget[0] = patient->GetHeadX() - Margin();
        mArrowTarget[1] = patient->GetHeadY() - 30.0f * GetScreenScale();
        mArrowTargetFloor = patient->GetFloor();
      }
      break;
    case Step::kRememberPatient:
      mRememberedPatient = PatientNumber(patient);
      break;
    default:
      break;
  }
  // A wait needs somebody to wait for, so without a patient even a row that asks for one goes on
  // at once.
  if (row.outcome == Step::kGoNext || !patient) {
    SetStep(row.id + 1);
  } else {
    StartWait(patient->GetNumber(), row.outcome == Step::kWaitBalloon, row.id + 1);
  }
}

// ---- gates --------------------------------------------------------------

bool kaTutorial::IsTimeRunning() const {
  if (!mActive) return true;
  // Here time starts once the window has closed, although the number is below the limit.
  if (mStep == 11118 || mStep == 11119) return !mWindow || mWindow->IsClosed();
  if (mStep == 11302 || InRange(mStep, 11601, 11603) || InRange(mStep, 13100, 13110) ||
      InRange(mStep, 16101, 16104)) {
    return false;
  }
  return mStep > 11199;
}

// Steps built around one patient allow arrivals only until that patient exists: on 11102 the
// answer is true without patient 0 and false once he is there. Other steps follow the limit in the
// last line.
bool kaTutorial::MaySpawnPatient() const {
  if (!mActive) return true;
  if (mStep == 11102 || InRange(mStep, 13100, 13110) || InRange(mStep, 16101, 16104)) {
    return !FindPatient(0);
  }
  if (mStep == 11112 || mStep == 11301 || mStep == 11302) return !FindPatient(1);
  if (mStep == 11115) return !FindPatient(2);
  if (InRange(mStep, 11601, 11603)) return false;
  return mStep > 11199;
}

// Tells whether the game is free to go on, so a window without a dim counts as closed even while
// it is on the screen.
bool kaTutorial::IsWindowClosed() const {
  if (!mActive || mStep == kClockStep) return true;
  if (!mWindow || !mWindow->IsDimmed()) return true;
  return mWindow->IsClosed();
}

// Asking can change the step: on 11202 and 11203 the wanted click is allowed and also moves the
// lesson on. Ask only for a real order.
bool kaTutorial::MayNurseWalkTo(kaActionPoint* point, kaNurse* nurse) {
  if (!mActive || !point) return true;
  const int type = point->GetType();
  if (mStep == 11202) {
    // With both hands full she may go to the laundry or the pharmacy first. The step stays, since
    // the bed is still to be clicked.
    if (nurse && !nurse->HasFreeHand()) return type == kLaundry || type == kPharmacy;
    if (type != kBed) return false;
    SetStep(11203);
    return true;
  }
  if (mStep == 11203) {
    if (type != kLaundry) return false;
    SetStep(11204);
    return true;
  }
  return true;
}

bool kaTutorial::MayDropPatient(kaPatient* patient, kaActionPoint* point) {
  if (!mActive || !point) return true;
  const int type = point->GetType();
  const int number = PatientNumber(patient);
  if (mStep == 11302) return type == kChair;
  if (mStep == 11601 || mStep == 11602) {
    // Nobody leaves by ambulance while the lesson's patient is treated.
    if (type == kAmbulance) return false;
    if (number >= 0 && number == mRememberedPatient) return true;
  }
  // On 11601 and 11602 the remembered patient has been dealt with above. Of the others, patient 0
  // may go to any point but the ambulance, the rest only to triage.
  if (mStep == 11300 || mStep == 11601 || mStep == 11602) return number == 0 || type == kTriage;
  if (InRange(mStep, 13100, 13110)) {
    // Within this lesson the elevator is open on two steps only; on the others a drop there is
    // refused.
    if (type == kElevator) return mStep == 13103 || mStep == 13109;
    return type != kAmbulance;
  }
  if (mStep == 16101) return type == kTriage;
  if (InRange(mStep, 16102, 16104)) return type == kElevator;
  if (mStep <= 11116) return type != kAmbulance;
  return true;
}

// False refuses the call. On 16103 only patient 0 going to floor index 2 is let through, and that
// call also moves the lesson on.
bool kaTutorial::OnElevatorCall(kaPatient* patient, int floor) {
  if (!mActive || mStep != 16103) return true;
  if (PatientNumber(patient) != 0 || floor != 2) return false;
  SetStep(16104);
  return true;
}

// ---- events -------------------------------------------------------------

void kaTutorial::OnPatientDropped(kaActionPoint* point, kaPatient* patient) {
  mLastDropPoint = point;
  mLastDropPatient = PatientNumber(patient);
  if (!mActive || mWaiting || !point || !patient) return;
  // This step needs two events, which a single row trigger cannot express, so it is handled here
  // and not through Matches.
  if (mStep == kShelvingStep) {
    if (patient->GetNumber() == 0 && point->GetType() == kPhysiotherapy) {
      CloseWindow();
      OnHalfDone();
    }
    return;
  }
  const kaTutorialStep* row = FindStep(mStep);
  if (row && Matches(*row, Step::kDropped, point, patient)) Fire(*row, point, patient);
}

void kaTutorial::OnPrescriptionShelved(int floor, int patientNumber) {
  if (mActive && !mWaiting && mStep == kShelvingStep && floor == 1 && patientNumber == 0) {
    OnHalfDone();
  }
}

// The first half sets the flag and the second moves on. The flag is cleared by the kHalvesOpen
// entry action, which is skipped on the way back from the angry patient lesson, so a half already
// done is kept.
void kaTutorial::OnHalfDone() {
  if (mOtherHalfDone) {
    SetStep(kShelvingStep + 1);
  } else {
    mOtherHalfDone = true;
  }
}

// An arrival names no patient, so the point's first one is used for the row's tests and for
// remembering. kaNursePath calls this after the point has handled the arrival, so the tests see
// the state that left behind.
void kaTutorial::OnNurseArrived(kaActionPoint* point) {
  mLastNurseArrival = point;
  if (!mActive || mWaiting || !point) return;
  const kaTutorialStep* row = FindStep(mStep);
  if (row && Matches(*row, Step::kArrived, point, point->GetPatient(0))) {
    Fire(*row, point, point->GetPatient(0));
  }
}

void kaTutorial::OnActionPointUsed(kaActionPoint* point, kaPatient* patient) {
  mLastUsedPoint = point;
  mLastUsedPatient = PatientNumber(patient);
  if (!mActive || mWaiting || !point) return;
  const kaTutorialStep* row = FindStep(mStep);
  if (row && Matches(*row, Step::kUsed, point, patient)) Fire(*row, point, patient);
}

kaTutorial* GetTutorial() {
  if (!gTutorial) gTutorial = new kaTutorial();
  return gTutorial;
}

void DeleteTutorial() {
  kaTutorial* tutorial = gTutorial;
  gTutorial = nullptr;
  delete tutorial;
}
