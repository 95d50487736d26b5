#include "ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointElevator.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "hgeGUI.h"
#include "hud/kaHUD.h"
#include "hud/kaHUDFloorButtons.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"
#include "scene/kaCamera.h"
#include "scene/kaLayer.h"
#include "scene/kaMouseDriven.h"
#include "session/kaElevatorQueue.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaCarriable.h"
#include "staff/kaCarriableContainer.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBoxImg.h"

namespace {

constexpr int kTriageType = 7;
constexpr int kChairType = 2;
constexpr int kLaundryType = 10;
constexpr int kAmbulanceType = 12;
constexpr int kDragSteps = 8;
// Frames the player waits before it looks again after finding nothing to do.
constexpr int kRestFrames = 5;
// Seconds on a floor before another floor that waits is looked after, and
// between looks at the other floors.
constexpr float kDwellSeconds = 8.0f;
constexpr float kLookAroundSeconds = 1.0f;

// What a press at a floor point reaches first, front to back, as the floor
// looks for it: a patient standing in no point, a patient a point would
// hand out, or a point the nurse can be sent to.
struct Claim {
  kaActionPoint* point = nullptr;
  kaPatient* patient = nullptr;
  bool operator==(const Claim&) const = default;
};

Claim FirstClaim(kaLevel* floor, float x, float y) {
  const auto& children = floor->GetActorsLayer()->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* driven = dynamic_cast<kaMouseDriven*>(*it);
    if (!driven) continue;
    if (driven->GetKind() == kaMouseDriven::kKindPatient) {
      auto* patient = dynamic_cast<kaPatient*>(*it);
      if (patient && patient->HitTest(x, y)) return {nullptr, patient};
      continue;
    }
    auto* point = dynamic_cast<kaActionPoint*>(*it);
    if (!point) continue;
    if (kaPatient* patient = point->PickPatient(x, y, false)) return {point, patient};
    if (point->HitTest(x, y) && point->GetNurseNode() != -1) return {point, nullptr};
  }
  return {};
}

// The front-most point whose picture or area is under the floor point.
kaActionPoint* FrontPointAt(kaLevel* floor, float x, float y) {
  const auto& children = floor->GetActorsLayer()->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* point = dynamic_cast<kaActionPoint*>(*it);
    if (point && point->HitTest(x, y)) return point;
  }
  return nullptr;
}

// Offsets around a centre, nearest first, on a 3-pixel grid.
const std::vector<std::pair<float, float>>& Offsets() {
  static const std::vector<std::pair<float, float>> offsets = [] {
    std::vector<std::pair<float, float>> all;
    for (float dy = -90.0f; dy <= 90.0f; dy += 3.0f) {
      for (float dx = -90.0f; dx <= 90.0f; dx += 3.0f) all.push_back({dx, dy});
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return all;
  }();
  return offsets;
}

template <typename Good>
bool FindSpot(float cx, float cy, Good good, float& x, float& y) {
  for (const auto& [dx, dy] : Offsets()) {
    if (good(cx + dx, cy + dy)) {
      x = cx + dx;
      y = cy + dy;
      return true;
    }
  }
  return false;
}

// The screen point where a design point of the shown floor is drawn: the
// floor's place, the wide-screen shift, then the camera as it draws.
void ToScreen(kaGame* game, const kaLevel* floor, float x, float y, float& sx, float& sy) {
  const kaCamera* camera = game->GetCamera();
  const float zoom = camera->GetZoom();
  const float cx = std::floor(GetScreenWidth() / 2.0f);
  const float cy = std::floor(GetScreenHeight() / 2.0f);
  const float wx = x + (GetScreenWidth() - 800.0f) / 2.0f + floor->GetFloorX();
  const float wy = y + floor->GetFloorY();
  sx = (wx - cx) * zoom + cx + zoom * camera->GetX();
  sy = (wy - cy) * zoom + cy + zoom * camera->GetY();
}

}  // namespace

bool ScriptedPlayer::ScreenPointOn(kaGame* game, kaActionPoint* point, float& sx, float& sy) {
  kaLevel* floor = game ? game->GetFloor(game->GetCurrentFloor()) : nullptr;
  if (!floor || !point || point->GetFloor() != game->GetCurrentFloor()) return false;
  const auto good = [&](float px, float py) {
    if (!point->HitTest(px, py)) return false;
    float x = 0.0f, y = 0.0f;
    ToScreen(game, floor, px, py, x, y);
    return x >= 4.0f && y >= 4.0f && x < GetScreenWidth() - 4.0f &&
           y < GetScreenHeight() - 4.0f && !GetHUD()->IsMouseOverControl(x, y);
  };
  float x = 0.0f, y = 0.0f;
  if (!FindSpot(point->GetX(), point->GetY() - 20.0f, good, x, y)) return false;
  ToScreen(game, floor, x, y, sx, sy);
  return true;
}

namespace {

kaActionPointTreatment* AsMachine(kaActionPoint* point) {
  return dynamic_cast<kaActionPointTreatment*>(point);
}

// The point would take the patient now.
bool Takes(kaActionPoint* point, kaPatient* patient) {
  return point && point->IsVisible() && point->AcceptsDrops() &&
         point->GetPatientCount() < point->GetLinkCount() && !point->IsBusy() &&
         point->CanAcceptPatient(patient);
}

kaActionPoint* FindTaker(kaLevel* floor, int type, kaPatient* patient) {
  for (const auto& [id, point] : floor->GetActionPoints()) {
    if (point->GetType() == type && Takes(point, patient)) return point;
  }
  return nullptr;
}

// The patient waits for its machine to take it: the first machine of its
// course lies ahead of it.
int NextMachine(const kaPatient* patient) {
  return patient->GetCourse() ? GetCourseMachine(patient->GetCourse()) : -1;
}

bool HasVisiblePoint(kaLevel* floor, int type) {
  for (const auto& [id, point] : floor->GetActionPoints()) {
    if (point->GetType() == type && point->IsVisible()) return true;
  }
  return false;
}

// The nearest other floor with a point of that type, one that would take the
// patient now first; -1 for none.
int FloorWithMachine(kaGame* game, int from, int type, kaPatient* patient) {
  int any = -1;
  for (int d = 1; d < game->GetFloorCount(); ++d) {
    for (int f : {from - d, from + d}) {
      kaLevel* floor = game->GetFloor(f);
      if (!floor || !HasVisiblePoint(floor, type)) continue;
      if (FindTaker(floor, type, patient)) return f;
      if (any < 0) any = f;
    }
  }
  return any;
}

}  // namespace

void ScriptedPlayer::Reset() {
  mGesture.clear();
  mLast = Pointer();
  mDrags = 0;
  mOrders = 0;
  mRides = 0;
  mFloorButtons = 0;
  mFloorChanges = 0;
  mRideTargets.clear();
  mShownFloor = -1;
  mShownSince = 0.0f;
  mNextLookAround = 0.0f;
  mOkPresses = 0;
  mForbiddenTries = 0;
  mHeldPatient = -1;
  mRestFrames = 0;
}

ScriptedPlayer::Pointer ScriptedPlayer::Next(kaGame* game) {
  // The tutor's OK first: its window holds the game, the camera included.
  // With nothing to do, the player looks again a few frames later, as a
  // person would, rather than searching the floor every frame.
  if (mGesture.empty() && game && !PressTutorialOk() && !game->IsCameraMoving()) {
    if (mRestFrames > 0) {
      --mRestFrames;
    } else if (!Plan(game) && mGesture.empty()) {
      mRestFrames = kRestFrames;
    }
  }
  if (mGesture.empty()) {
    mLast.down = false;
    mLast.wheel = 0;
    return mLast;
  }
  mLast = mGesture.front();
  mGesture.pop_front();
  return mLast;
}

bool ScriptedPlayer::Plan(kaGame* game) {
  if (game->GetState() != kaGame::kPlaying) return false;
  const int shown = game->GetCurrentFloor();
  kaLevel* floor = game->GetFloor(shown);
  if (!floor || floor->GetPressed()) return false;
  if (shown != mShownFloor) {
    mShownFloor = shown;
    mShownSince = game->GetElapsed();
  }
  if (PlanTutorial(game)) return !mGesture.empty();
  if (PlanFloorButton(game)) return true;
  // A while on one floor: another that waits gets its turn.
  if (game->GetFloorCount() > 1 && game->GetElapsed() - mShownSince >= kDwellSeconds &&
      PlanFloorChange(game)) {
    return true;
  }
  return PlanOrder(game, shown) || PlanDrag(game, shown) || PlanFloorChange(game);
}

bool ScriptedPlayer::HasWork(kaGame* game, int floorIndex) {
  // A machine that waits for its prescription: the shelf of the floor on
  // screen gathers them, so it is fetched once that floor is shown.
  if (kaLevel* floor = game->GetFloor(floorIndex)) {
    for (const auto& [id, point] : floor->GetActionPoints()) {
      const kaActionPointTreatment* machine = AsMachine(point);
      if (machine && machine->GetState() == kaActionPointTreatment::kWaitingForPrescription) {
        return true;
      }
    }
  }
  const std::deque<Pointer> gesture = mGesture;
  const std::map<int, int> rides = mRideTargets;
  const int drags = mDrags, orders = mOrders, rideCount = mRides;
  const bool work = PlanOrder(game, floorIndex) || PlanDrag(game, floorIndex);
  mGesture = gesture;
  mRideTargets = rides;
  mDrags = drags;
  mOrders = orders;
  mRides = rideCount;
  return work;
}

bool ScriptedPlayer::PlanFloorChange(kaGame* game) {
  const int count = game->GetFloorCount();
  if (count < 2 || game->GetElapsed() < mNextLookAround) return false;
  mNextLookAround = game->GetElapsed() + kLookAroundSeconds;
  const int shown = game->GetCurrentFloor();
  for (int d = 1; d < count; ++d) {
    for (int f : {shown - d, shown + d}) {
      if (f < 0 || f >= count || !HasWork(game, f)) continue;
      ++mFloorChanges;
      // The head-up display's arrow that way, or the wheel while none shows.
      kaHUDFloorButtons& arrows = GetHUD()->GetFloorButtons();
      const hgeGUIObject* arrow = f > shown ? arrows.GetUp() : arrows.GetDown();
      if (arrow && arrow->bVisible && arrow->bEnabled) {
        QueueTap((arrow->rect.x1 + arrow->rect.x2) / 2.0f,
                 (arrow->rect.y1 + arrow->rect.y2) / 2.0f);
        return true;
      }
      Pointer turn = mLast;
      turn.down = false;
      turn.wheel = f > shown ? 1 : -1;
      mGesture.push_back(turn);
      return true;
    }
  }
  return false;
}

bool ScriptedPlayer::PlanFloorButton(kaGame* game) {
  kaElevatorQueue* queue = game->GetElevatorQueue();
  if (!queue || queue->IsEmpty() || queue->mPending || game->GetFloorCount() <= 2) return false;
  kaLevel* floor = game->GetFloor(game->GetCurrentFloor());
  auto* elevator = dynamic_cast<kaActionPointElevator*>(floor->GetElevator());
  if (!elevator || !elevator->GetButtons()) return false;
  const kaPatient* rider = queue->GetFront();
  auto it = mRideTargets.find(rider->GetNumber());
  const int target = it != mRideTargets.end() ? it->second : 0;
  // The buttons lie in screen coordinates and overlap: the lower part of a
  // button is its own (the one above is drawn over its top).
  const hgeGUIObject* button = elevator->GetButtons()->GetCtrl(target + 1);
  if (!button) return false;
  QueueTap((button->rect.x1 + button->rect.x2) / 2.0f, button->rect.y2 - 4.0f);
  ++mFloorButtons;
  return true;
}

bool ScriptedPlayer::PressTutorialOk() {
  kaTutorial* tutorial = GetTutorial();
  kaMessageBoxImg* window = tutorial->IsActive() ? tutorial->GetWindow() : nullptr;
  if (!window || !window->HasFirstButton() || window->GetState() != kaMessageBox::kWaiting ||
      !window->GetControls()) {
    return false;
  }
  auto* ok = dynamic_cast<kaMenuButton*>(window->GetControls()->GetCtrl(1));
  if (!ok) return false;
  // Read, then OK: the pointer rests on the button a moment first.
  for (int i = 0; i < 20; ++i) mGesture.push_back({ok->GetX(), ok->GetY(), false});
  mGesture.push_back({ok->GetX(), ok->GetY(), true});
  mGesture.push_back({ok->GetX(), ok->GetY(), false});
  ++mOkPresses;
  return true;
}

bool ScriptedPlayer::PlanTutorial(kaGame* game) {
  mHeldPatient = -1;
  kaTutorial* tutorial = GetTutorial();
  if (!tutorial->IsActive()) return false;
  // A window with its button is read and closed first.
  if (kaMessageBoxImg* window = tutorial->GetWindow();
      window && window->HasFirstButton() && !window->IsClosed()) {
    return true;
  }
  switch (tutorial->GetStep()) {
    case 11101:
    case 11102:
    case 11103:
    case 11104:
      return true;  // the first patient finds a chair by itself
    case 11115:
    case 11116:
      // Once diagnosed, the tutor talks about it next.
      if (kaPatient* patient = FindPatient(2); patient && patient->GetCourse()) mHeldPatient = 2;
      return false;
    case 11117:
      DragTo(game, 2, kAmbulanceType);
      return true;
    case 13105:
      // The tutor shows the way up: the arrow to the first floor.
      if (game->GetCurrentFloor() == 0 && !game->IsCameraMoving()) {
        const hgeGUIObject* up = GetHUD()->GetFloorButtons().GetUp();
        if (up && up->bVisible && up->bEnabled) {
          QueueTap((up->rect.x1 + up->rect.x2) / 2.0f, (up->rect.y1 + up->rect.y2) / 2.0f);
          ++mFloorChanges;
        }
      }
      return true;
    case 11302:
      // Once to its machine, which the tutor refuses now; then to a chair.
      if (kaPatient* patient = FindPatient(1);
          mForbiddenTries == 0 && patient && DragTo(game, 1, NextMachine(patient))) {
        ++mForbiddenTries;
        return true;
      }
      DragTo(game, 1, kChairType);
      return true;
    default:
      return false;
  }
}

bool ScriptedPlayer::DragTo(kaGame* game, int patientNumber, int type) {
  kaLevel* floor = game->GetFloor(game->GetCurrentFloor());
  kaPatient* patient = FindPatient(patientNumber);
  kaActionPoint* target = floor ? floor->FindActionPointByType(type, false) : nullptr;
  if (!patient || !target || patient->GetFloor() != floor->GetFloorIndex() || patient->IsMoving()) {
    return false;
  }
  kaActionPoint* from = patient->GetCurrentActionPoint();
  if (from == target) return false;
  float gx = 0.0f, gy = 0.0f, dx = 0.0f, dy = 0.0f;
  const auto grab = [&](float x, float y) {
    const Claim claim = FirstClaim(floor, x, y);
    return claim.patient == patient && claim.point == from;
  };
  const auto drop = [&](float x, float y) { return FrontPointAt(floor, x, y) == target; };
  if (!FindSpot(patient->GetX(), patient->GetY() - 40.0f, grab, gx, gy)) return false;
  if (!FindSpot(target->GetX(), target->GetY(), drop, dx, dy)) return false;
  float sx = 0.0f, sy = 0.0f, tx = 0.0f, ty = 0.0f;
  ToScreen(game, floor, gx, gy, sx, sy);
  ToScreen(game, floor, dx, dy, tx, ty);
  QueueDrag(sx, sy, tx, ty);
  return true;
}

void ScriptedPlayer::QueueDrag(float fromX, float fromY, float toX, float toY) {
  mGesture.push_back({fromX, fromY, false});
  mGesture.push_back({fromX, fromY, true});
  for (int i = 1; i <= kDragSteps; ++i) {
    const float t = float(i) / kDragSteps;
    mGesture.push_back({fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, true});
  }
  mGesture.push_back({toX, toY, false});
  ++mDrags;
}

void ScriptedPlayer::QueueTap(float x, float y) {
  mGesture.push_back({x, y, false});
  mGesture.push_back({x, y, true});
  mGesture.push_back({x, y, false});
}

void ScriptedPlayer::QueueClick(float x, float y) {
  QueueTap(x, y);
  ++mOrders;
}

bool ScriptedPlayer::PlanOrder(kaGame* game, int floorIndex) {
  kaLevel* floor = game->GetFloor(floorIndex);
  kaNursePath* path = GetNursePath();
  kaNurse* nurse = path->GetNurse();
  if (!floor || !nurse) return false;
  // On another floor she rides the elevator to the errand.
  const bool here = nurse->GetFloor() == floor->GetFloorIndex();
  // One errand at a time: she is on her way or busy with her hands.
  if (!path->GetQueue().empty() || !path->GetNodePath().empty() || nurse->IsPoseRunning()) {
    return false;
  }
  auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(floor->GetPharmacy());

  const auto clickPoint = [&](kaActionPoint* point) {
    float x = 0.0f, y = 0.0f;
    const auto good = [&](float px, float py) {
      return FirstClaim(floor, px, py) == Claim{point, nullptr};
    };
    if (!FindSpot(point->GetX(), point->GetY() - 20.0f, good, x, y)) return false;
    float sx = 0.0f, sy = 0.0f;
    ToScreen(game, floor, x, y, sx, sy);
    QueueClick(sx, sy);
    return true;
  };
  // The shelf slot's item, where the counter's click finds that slot first.
  const auto clickSlot = [&](int slot) {
    kaCarriableContainer* container = pharmacy->GetShelfSlot(slot);
    float x = 0.0f, y = 0.0f;
    const auto good = [&](float px, float py) {
      if (!(FirstClaim(floor, px, py) == Claim{pharmacy, nullptr})) return false;
      for (int i = 0; i < pharmacy->GetShelfCount(); ++i) {
        kaCarriableContainer* other = pharmacy->GetShelfSlot(i);
        if (other && other->HitTest(px, py)) return i == slot;
      }
      return false;
    };
    if (!container || !FindSpot(container->GetX(), container->GetY(), good, x, y)) return false;
    float sx = 0.0f, sy = 0.0f;
    ToScreen(game, floor, x, y, sx, sy);
    QueueClick(sx, sy);
    return true;
  };
  // Queues the pick-up and the delivery together, or nothing.
  const auto fetch = [&](int slot, kaActionPoint* to) {
    const size_t before = mGesture.size();
    if (clickSlot(slot) && clickPoint(to)) return true;
    mGesture.resize(before);
    return false;
  };

  std::vector<kaActionPointTreatment*> machines;
  for (const auto& [id, point] : floor->GetActionPoints()) {
    if (kaActionPointTreatment* machine = AsMachine(point)) machines.push_back(machine);
  }
  const auto waitingFor = [&](const kaCarriable* item) -> kaActionPoint* {
    for (kaActionPointTreatment* machine : machines) {
      if (item->IsKindIn(kaCarriable::kToolbox)) {
        if (machine->GetState() == kaActionPointTreatment::kBroken) return machine;
        continue;
      }
      const kaPatient* patient = machine->GetPatient();
      if (machine->GetState() == kaActionPointTreatment::kWaitingForPrescription && patient &&
          machine->GetType() == item->GetId() &&
          patient->GetNumber() == GetCarriablePatient(item)) {
        return machine;
      }
    }
    return nullptr;
  };

  // What she carries goes where it is wanted, or back on the shelf of her
  // own floor.
  if (nurse->GetCarriedCount() > 0) {
    for (int hand = 0; hand < nurse->GetCarryLimit(); ++hand) {
      kaCarriableContainer* held = nurse->GetHand(hand);
      if (!held || held->IsEmpty()) continue;
      if (kaActionPoint* to = waitingFor(held->mCarriable.get())) return clickPoint(to);
      if (held->mCarriable->IsKindIn(kaCarriable::kDirtySheets)) {
        if (kaActionPoint* laundry = floor->FindActionPointByType(kLaundryType, false)) {
          return clickPoint(laundry);
        }
      }
    }
    if (!pharmacy || !here) return false;
    float x = 0.0f, y = 0.0f;
    const auto onCounter = [&](float px, float py) {
      if (!(FirstClaim(floor, px, py) == Claim{pharmacy, nullptr})) return false;
      for (int i = 0; i < pharmacy->GetShelfCount(); ++i) {
        kaCarriableContainer* slot = pharmacy->GetShelfSlot(i);
        if (slot && slot->HitTest(px, py)) return false;
      }
      return true;
    };
    if (!FindSpot(pharmacy->GetX(), pharmacy->GetY(), onCounter, x, y)) return false;
    float sx = 0.0f, sy = 0.0f;
    ToScreen(game, floor, x, y, sx, sy);
    QueueClick(sx, sy);
    return true;
  }

  // Something on the shelf that a machine waits for: fetch it and bring it.
  if (pharmacy) {
    for (int slot = 0; slot < pharmacy->GetShelfCount(); ++slot) {
      kaCarriableContainer* container = pharmacy->GetShelfSlot(slot);
      if (!container || container->IsEmpty()) continue;
      if (kaActionPoint* to = waitingFor(container->mCarriable.get())) {
        if (fetch(slot, to)) return true;
      }
    }
  }
  // A machine left dirty: its sheets to the laundry.
  for (kaActionPointTreatment* machine : machines) {
    if (machine->GetState() != kaActionPointTreatment::kDone || !machine->NeedsCleaning() ||
        machine->GetPatientCount() > 0) {
      continue;
    }
    kaActionPoint* laundry = floor->FindActionPointByType(kLaundryType, false);
    const size_t before = mGesture.size();
    if (laundry && clickPoint(machine) && clickPoint(laundry)) return true;
    mGesture.resize(before);
  }
  return false;
}

bool ScriptedPlayer::PlanDrag(kaGame* game, int floorIndex) {
  kaLevel* floor = game->GetFloor(floorIndex);
  if (!floor) return false;
  kaActionPoint* triage = floor->GetTriage();
  kaActionPoint* elevator = floor->GetElevator();
  struct Move {
    int priority;
    float health;
    kaPatient* patient;
    kaActionPoint* target;
    int rideFloor = -1;
  };
  std::vector<Move> moves;
  for (kaPatient* patient : floor->GetPatientList()) {
    if (patient->GetLifecycle() != kaPatient::kLifeInHospital) continue;
    if (patient->GetNumber() == mHeldPatient) continue;
    kaActionPoint* at = patient->GetCurrentActionPoint();
    kaActionPointTreatment* machine = AsMachine(at);
    if (machine && machine->GetState() != kaActionPointTreatment::kDone) continue;
    if (at && at == triage && triage->IsBusy()) continue;
    const bool blocking = machine || (at && at == triage);
    const int next = NextMachine(patient);
    if (next < 0) {
      // Not diagnosed yet.
      if (at == triage) continue;
      if (Takes(triage, patient)) moves.push_back({1, patient->GetHealth(), patient, triage});
      continue;
    }
    if (next == 0) continue;  // on its way out
    if (kaActionPoint* to = FindTaker(floor, next, patient)) {
      moves.push_back({blocking ? 0 : 1, patient->GetHealth(), patient, to});
    } else if (!HasVisiblePoint(floor, next) && Takes(elevator, patient)) {
      // Its machine stands on another floor: up or down by the elevator.
      const int ride = FloorWithMachine(game, floorIndex, next, patient);
      if (ride >= 0) moves.push_back({1, patient->GetHealth(), patient, elevator, ride});
    } else if (blocking) {
      // Its machine is busy: it waits on a chair and frees the point.
      if (kaActionPoint* chair = FindTaker(floor, kChairType, patient)) {
        moves.push_back({2, patient->GetHealth(), patient, chair});
      }
    }
  }
  std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.health < b.health;
  });
  for (const Move& move : moves) {
    kaActionPoint* from = move.patient->GetCurrentActionPoint();
    float gx = 0.0f, gy = 0.0f, dx = 0.0f, dy = 0.0f;
    const auto grab = [&](float x, float y) {
      const Claim claim = FirstClaim(floor, x, y);
      return claim.patient == move.patient && claim.point == from;
    };
    const auto drop = [&](float x, float y) { return FrontPointAt(floor, x, y) == move.target; };
    if (!FindSpot(move.patient->GetX(), move.patient->GetY() - 40.0f, grab, gx, gy)) continue;
    if (!FindSpot(move.target->GetX(), move.target->GetY(), drop, dx, dy)) continue;
    float sx = 0.0f, sy = 0.0f, tx = 0.0f, ty = 0.0f;
    ToScreen(game, floor, gx, gy, sx, sy);
    ToScreen(game, floor, dx, dy, tx, ty);
    QueueDrag(sx, sy, tx, ty);
    if (move.rideFloor >= 0) {
      mRideTargets[move.patient->GetNumber()] = move.rideFloor;
      ++mRides;
    }
    return true;
  }
  return false;
}
