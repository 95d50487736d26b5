/*
 * Moves a dropped patient from its slot into the shared transfer queue and settles which floor it
 * goes to. OnPatientPlaced pushes the patient and, with two floors, picks the target itself;
 * otherwise Update waits for a button click on the floor being viewed. Both mark the queue
 * pending, which stops further choices. SetShut only sets the direction of the doors, and Update
 * steps their frames. SetQueue must come first, since without a queue no patient is accepted.
 */
#include "actionpoints/kaActionPointElevator.h"

#include <algorithm>

#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "hgeGUI.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "session/kaElevatorQueue.h"
#include "session/kaGame.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButtonImg.h"

namespace {
constexpr int kMaxFloors = 4;
const wchar_t kDigitsTexture[] = L"Media\\Textures\\gui\\elevator_numbers.dds";
const wchar_t kButtonsTexture[] = L"Media\\Textures\\gui\\elevator_buttons.dds";

float FrameSeconds() { return GetGlobalFloat(L"kaActionPointElevator", L"FrameSeconds"); }
float ScreenShift() { return (GetScreenWidth() - 800.0f) / 2.0f; }
}  // namespace

kaActionPointElevator::kaActionPointElevator(int type) : kaActionPoint(type) {
  mAcceptsDrops = true;
}

kaActionPointElevator::kaActionPointElevator(const kaActionPointElevator& prototype, int instanceId)
    : kaActionPoint(prototype, instanceId),
      mQueue(prototype.mQueue),
      mShut(prototype.mShut),
      mFrameTime(prototype.mFrameTime) {
  if (mQueue) CreateButtons();
}

kaActionPointElevator::~kaActionPointElevator() {
  // The buttons go first because they hold a raw pointer to the digits; the members' own
  // destruction order would be the reverse.
  mButtons.reset();
  mDigits.reset();
  if (mOpenSound) GetSound()->Release(mOpenSound);
  if (mCloseSound) GetSound()->Release(mCloseSound);
}

std::unique_ptr<kaActionPoint> kaActionPointElevator::Clone(int instanceId) const {
  return std::make_unique<kaActionPointElevator>(*this, instanceId);
}

int kaActionPointElevator::SessionFloorCount() {
  kaGame* game = FindGame();
  // With no session the count is 1, which makes CanAcceptPatient refuse everyone.
  return game ? std::clamp(game->GetFloorCount(), 0, kMaxFloors) : 1;
}

// Positions are worked out from the door's place and the floor count at this moment, so a change
// to either needs another call. The old buttons are dropped before the digits they point to.
void kaActionPointElevator::CreateButtons() {
  mButtons.reset();
  mDigits.reset();
  kaTextureManager* textures = GetTextureManager();
  mDigits = std::make_unique<kaObjectAnimation>(textures->GetTexture(kDigitsTexture), 0.0f, 0.0f,
                                                1.0f, 5, 3, 2);
  mButtons = std::make_unique<hgeGUI>();
  kaTextureEntry* sheet = textures->GetTexture(kButtonsTexture);
  // Held while the buttons are made: its size is known once it is loaded.
  if (sheet) sheet->Acquire();
  const int floors = SessionFloorCount();
  const float step = 0.75f * float(sheet ? sheet->GetHeight() : 0);
  // The column starts below the door and climbs. With a sheet 40 high and 4 floors the step is 30,
  // and the buttons sit at +60, +30, 0 and -30 from the door.
  float y = GetY() + float(floors) * step * 0.5f;
  const float x = GetX() + ScreenShift();
  for (int i = 1; i <= floors; ++i) {
    // The gui deletes its controls, so the button is not deleted here. Digit frames run backwards:
    // floor 1 uses frame 3, floor 4 frame 0.
    auto* button = new kaMenuButtonImg(3, i, x, y, sheet, mDigits.get(), kMaxFloors - i,
                                       kMaxFloors - i, nullptr, 3, 1);
    button->SetFrames(0, 0, 1, 2);
    mButtons->AddCtrl(button);
    y -= step;
  }
  if (sheet) sheet->Release();
}

void kaActionPointElevator::RenderAt(float dx, float dy) {
  kaActionPoint::RenderAt(dx, dy);
  if (!mButtons || !mQueue || mQueue->IsEmpty() || SessionFloorCount() <= 2) return;
  for (int i = 1; i <= SessionFloorCount(); ++i) {
    if (auto* button = dynamic_cast<kaMenuButtonImg*>(mButtons->GetCtrl(i))) {
      // Takes back the shift added in CreateButtons: at a width of 1024 the buttons are stored 112
      // to the right and drawn 112 to the left of that, level with the door.
      button->RenderAt(dx - ScreenShift(), dy);
    }
  }
}

bool kaActionPointElevator::HitTest(float x, float y) {
  if (!IsVisible()) return false;
  const float w = GetFrameWidth() * GetScaleX();
  const float h = GetFrameHeight() * GetScaleY();
  // Left and top edges count, right and bottom do not: a door 100 wide at x 200 covers 150 up to
  // but not including 250.
  return x >= GetX() - w / 2.0f && x < GetX() + w / 2.0f && y >= GetY() - h / 2.0f &&
         y < GetY() + h / 2.0f;
}

void kaActionPointElevator::Update(float dt) {
  kaActionPoint::Update(dt);
  mFrameTime += dt;
  const float frameSeconds = FrameSeconds();
  if (mFrameTime >= frameSeconds) {
    // The remainder is kept, so a long frame is made up one step at a time in later updates. The
    // max keeps a negative setting from adding time.
    mFrameTime -= std::max(frameSeconds, 0.0f);
    const int frame = GetCurrentFrame();
    const int next = mShut ? std::min(frame + 1, kShutFrame) : std::max(frame - 1, kOpenFrame);
    if (!IsPlaying() && next != frame) SetFrame(next);
  }

  if (!mQueue || mQueue->IsEmpty() || mQueue->mPending || !mButtons) return;
  kaGame* game = FindGame();
  // Clones copy the queue pointer, so several doors may see the same waiting patient; only the one
  // on the viewed floor may take the click.
  if (!game || game->GetCurrentFloor() != GetFloor()) return;
  if (!mButtonsArmed) {
    // The click that dropped the patient cannot press a button.
    mButtonsArmed = true;
    return;
  }
  const int id = mButtons->Update(dt);
  // Button ids start at 1 and floors at 0, hence id - 1 below; 0 means nothing was clicked.
  if (id < 1) return;
  // If the tutorial refuses, the patient stays queued and another button can be tried.
  if (!GetTutorial()->OnElevatorCall(mQueue->GetFront(), id - 1)) return;
  mQueue->mTargetFloor = id - 1;
  mQueue->mPending = true;
}

bool kaActionPointElevator::CanAcceptPatient(kaPatient* /*patient*/) {
  return mQueue && mQueue->IsEmpty() && SessionFloorCount() >= 2;
}

void kaActionPointElevator::OnPatientPlaced(kaPatient* patient) {
  // The patient rides unseen: its slot is free at once and it keeps its link
  // to this point until it is delivered.
  if (!mQueue || !mQueue->Push(patient)) return;
  for (kaPatient*& slot : mPatients) {
    if (slot == patient) slot = nullptr;
  }
  patient->SetLayer(nullptr);
  if (SessionFloorCount() <= 2) {
    mQueue->mTargetFloor = GetFloor() == 0 ? 1 : 0;
    mQueue->mPending = true;
  }
  // Makes the next eligible Update skip the buttons once.
  mButtonsArmed = false;
}

void kaActionPointElevator::SetShut(bool shut) {
  // The floor calls this every frame; without this test the sound would restart each time.
  if (shut == mShut) return;
  mShut = shut;
  if (shut) {
    GetSound()->PlaySound(mCloseSound, L"Media\\Audio\\ElevatorClose.ogg", false, false);
  } else {
    GetSound()->PlaySound(mOpenSound, L"Media\\Audio\\ElevatorOpen.ogg", false, false);
  }
}

bool kaActionPointElevator::AddCheckBox(float /*x*/, float /*y*/) { return false; }

void kaActionPointElevator::StopSounds() {
  kaActionPoint::StopSounds();
  if (mOpenSound) GetSound()->Release(mOpenSound);
  if (mCloseSound) GetSound()->Release(mCloseSound);
}
