// Patients riding the elevator of the pack's hospitals, played with pointer
// input injected into the engine and routed as the stage routes it: a drag
// onto the elevator door, the floor buttons found where they are drawn and
// clicked, at 800 and at 960 wide; a second rider refused, a full arrival
// point, and a hospital or stage that goes while a patient waits inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointElevator.h"
#include "actionpoints/kaActionPointOutside.h"
#include "input/kaMouse.h"
#include "scene/kaLayer.h"
#include "staff/kaNurse.h"

namespace {

// Hospitals of the pack by their number of floors.
constexpr int kTwoFloors = 2;
constexpr int kThreeFloors = 4;

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool Empty() const { return x1 < x0; }
  void Add(int x, int y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
};

class ElevatorRideTest : public SessionFixture {
 protected:
  void TearDown() override {
    if (buttonDown_) hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    SessionFixture::TearDown();
  }

  // The pack's hospital in play, `width` pixels wide, the pointer resting.
  kaGame* Start(int hospital, int width = kW) {
    hge_->System_SetStateInt(hgeState::ScreenWidth, width);
    width_ = width;
    hge_->Test_SetFixedDelta(1.0f / 60.0f);
    kaGame* game = LoadPackHospital(hospital);
    game->SetState(kaGame::kPlaying);
    return game;
  }

  static kaActionPointElevator* Elevator(int floor) {
    return dynamic_cast<kaActionPointElevator*>(GetGame()->GetFloor(floor)->GetElevator());
  }
  static kaActionPointOutside* Arrival(int floor) {
    return dynamic_cast<kaActionPointOutside*>(GetGame()->GetFloor(floor)->GetElevatorArrival());
  }
  static kaElevatorQueue* Queue() { return GetGame()->GetElevatorQueue(); }
  static bool Listed(int floor, const kaPatient* patient) {
    const auto& list = GetGame()->GetFloor(floor)->GetPatientList();
    return std::find(list.begin(), list.end(), patient) != list.end();
  }

  // One frame of play as the stage controller runs it: the pointer injected,
  // the press, the move and the release to the game, then its update.
  void Frame(float sx, float sy, bool down) {
    hge_->Test_InjectMouseMove(sx, sy);
    if (down != injectedDown_) {
      hge_->Test_InjectMouseButton(hgeKey::LButton, down);
      injectedDown_ = down;
    }
    hge_->Test_RunFrame();
    const float dt = hge_->Timer_GetDelta();
    float x = 0.0f, y = 0.0f;
    hge_->Input_GetMousePos(&x, &y);
    const bool held = hge_->Input_GetKeyState(hgeKey::LButton);
    GetMouse()->Update(dt);
    GetMouse()->UpdatePosition();
    kaGame* game = GetGame();
    if (held && !buttonDown_) game->MouseDown(x, y, kaGame::kLeftButton);
    game->MouseMove(x, y);
    if (!held && buttonDown_) game->MouseUp(x, y, kaGame::kLeftButton);
    buttonDown_ = held;
    game->Update(dt);
  }
  void Click(float sx, float sy) {
    Frame(sx, sy, false);
    Frame(sx, sy, true);
    Frame(sx, sy, false);
  }

  // That floor in view, the camera at rest.
  void ShowFloor(int floor) {
    GetGame()->GoToFloor(floor);
    for (int i = 0; i < 600 && GetGame()->IsCameraMoving(); ++i) Frame(2.0f, 2.0f, false);
    ASSERT_FALSE(GetGame()->IsCameraMoving());
    ASSERT_EQ(GetGame()->GetCurrentFloor(), floor);
  }

  // A patient in the hospital standing in the front corridor of the floor,
  // in front of every point.
  static kaPatient* Walker(int floor, float x = 455.0f) {
    kaPatient* patient = StandingOn(floor, x, 490.0f);
    patient->SetLifecycle(kaPatient::kLifeInHospital);
    return patient;
  }

  // Drags the patient of the floor in view with the pointer and lets it go
  // over the floor point (x, y); the last frame is the release.
  void DragTo(kaPatient* patient, float x, float y) {
    const int floor = GetGame()->GetCurrentFloor();
    float gx = 0.0f, gy = 0.0f, sx = 0.0f, sy = 0.0f, tx = 0.0f, ty = 0.0f;
    ASSERT_TRUE(FindHit(patient, gx, gy));
    ToScreen(floor, gx, gy, sx, sy);
    ToScreen(floor, x, y, tx, ty);
    Frame(sx, sy, false);
    Frame(sx, sy, true);
    ASSERT_EQ(GetGame()->GetFloor(floor)->GetPressed(), static_cast<kaMouseDriven*>(patient));
    for (int i = 1; i <= 8; ++i) {
      Frame(sx + (tx - sx) * float(i) / 8.0f, sy + (ty - sy) * float(i) / 8.0f, true);
    }
    Frame(tx, ty, false);
  }
  void DragToElevator(kaPatient* patient) {
    kaActionPointElevator* elevator = Elevator(GetGame()->GetCurrentFloor());
    DragTo(patient, elevator->GetX(), elevator->GetY());
  }

  // The frame as the game draws it, `width_` pixels wide.
  std::vector<uint32_t> Draw() {
    EXPECT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000u);
    GetGame()->Render();
    hge_->Gfx_EndScene();
    std::vector<uint32_t> frame = hge_->Test_GetFrame();
    EXPECT_EQ(frame.size(), size_t(width_) * size_t(kH));
    return frame;
  }

  // Where the floor buttons are drawn: the pixels that change when the
  // rider is taken out of the queue for one picture.
  Box DrawnButtons() {
    const std::vector<uint32_t> with = Draw();
    std::list<kaPatient*> riders;
    riders.swap(Queue()->mPatients);
    const std::vector<uint32_t> without = Draw();
    riders.swap(Queue()->mPatients);
    Box box;
    if (with.size() != without.size()) return box;
    for (size_t i = 0; i < with.size(); ++i) {
      if ((with[i] & 0xFFFFFFu) != (without[i] & 0xFFFFFFu)) {
        box.Add(int(i % size_t(width_)), int(i / size_t(width_)));
      }
    }
    return box;
  }

  int width_ = kW;
  bool injectedDown_ = false;
  bool buttonDown_ = false;
};

TEST_F(ElevatorRideTest, InATwoFloorHospitalTheRiderStepsOutDownstairsAtOnce) {
  kaGame* game = Start(kTwoFloors);
  ASSERT_EQ(game->GetFloorCount(), 2);
  ShowFloor(1);
  kaPatient* rider = Walker(1);
  DragToElevator(rider);

  // The frame of the drop made the ride: no button to choose from.
  EXPECT_TRUE(Queue()->IsEmpty());
  EXPECT_FALSE(Queue()->mPending);
  EXPECT_FALSE(Listed(1, rider));
  ASSERT_TRUE(Listed(0, rider));
  EXPECT_EQ(rider->GetFloor(), 0);
  EXPECT_EQ(rider->GetCurrentActionPoint(), Arrival(0));
  // Stood where the ground floor draws it, and picked up there.
  EXPECT_EQ(rider->GetLayer(), &Arrival(0)->GetPatientLayer());
  ShowFloor(0);
  for (int i = 0; i < 200 && rider->IsMoving(); ++i) Frame(2.0f, 2.0f, false);
  float x = 0.0f, y = 0.0f, sx = 0.0f, sy = 0.0f;
  ASSERT_TRUE(FindHit(rider, x, y));
  ToScreen(0, x, y, sx, sy);
  Frame(sx, sy, false);
  Frame(sx, sy, true);
  EXPECT_EQ(game->GetFloor(0)->GetPressed(), static_cast<kaMouseDriven*>(rider));
  Frame(sx, sy, false);
}

// Which button of the three sends the rider of floor 1 where: the top one
// (floor 3) to index 2, the lowest (floor 1) to the ground floor, the middle
// one to the floor it boarded on. The elevator is one cabin: the doors of
// every floor show its buttons while the player looks at them.
struct ButtonCase {
  const char* name;
  int viewFloor;  // the floor looked at when clicking
  float fromTop;  // the click's height in the drawn column, 0 top, 1 bottom
  int floor;
};
const ButtonCase kButtonCases[] = {
    {"top", 1, 0.2f, 2},
    {"lowest", 1, 0.85f, 0},
    {"middle, its own floor", 1, 0.5f, 1},
    {"top, from the ground floor's doors", 0, 0.2f, 2},
};

class ElevatorButtonTest : public ElevatorRideTest, public ::testing::WithParamInterface<int> {};

TEST_P(ElevatorButtonTest, TheButtonClickedWhereItIsDrawnSendsTheRider) {
  kaGame* game = Start(kThreeFloors, GetParam());
  ASSERT_EQ(game->GetFloorCount(), 3);

  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.name);
    ShowFloor(1);
    kaPatient* rider = Walker(1);
    DragToElevator(rider);
    ASSERT_TRUE(Queue()->Contains(rider));
    EXPECT_EQ(rider->GetLayer(), nullptr);
    EXPECT_TRUE(Elevator(1)->AreButtonsArmed());
    ShowFloor(c.viewFloor);
    kaActionPointElevator* elevator = Elevator(c.viewFloor);
    float ex = 0.0f, ey = 0.0f;
    ToScreen(c.viewFloor, elevator->GetX(), elevator->GetY(), ex, ey);
    // The drop was let go over the buttons: that release and the frames
    // after it choose nothing.
    for (int i = 0; i < 3; ++i) Frame(ex, ey, false);
    EXPECT_FALSE(Queue()->mPending);

    const Box box = DrawnButtons();
    ASSERT_FALSE(box.Empty());
    // A column over the elevator door, wherever the screen's width puts it.
    const float mid = (box.x0 + box.x1) / 2.0f;
    EXPECT_NEAR(mid, ex, 4.0f);
    EXPECT_GT(box.y1 - box.y0, 2 * (box.x1 - box.x0));
    if (c.floor == 2 && c.viewFloor == 1) {
      const std::string name = "elevator-buttons-" + std::to_string(width_) + ".png";
      EXPECT_TRUE(SaveTestPicture(Draw(), width_, kH, name));
    }
    const float clickY = box.y0 + (box.y1 - box.y0) * c.fromTop;

    // The press takes no nurse order; the release chooses the floor, and
    // the next frame of play makes the ride.
    Frame(mid, clickY, false);
    Frame(mid, clickY, true);
    EXPECT_TRUE(GetNursePath()->GetQueue().empty());
    EXPECT_FALSE(Queue()->mPending);
    Frame(mid, clickY, false);
    EXPECT_TRUE(Queue()->mPending);
    EXPECT_EQ(Queue()->mTargetFloor, c.floor);
    EXPECT_TRUE(Queue()->Contains(rider));
    Frame(mid, clickY, false);
    EXPECT_TRUE(Queue()->IsEmpty());
    EXPECT_FALSE(Queue()->mPending);
    EXPECT_TRUE(Listed(c.floor, rider));
    EXPECT_EQ(rider->GetFloor(), c.floor);
    EXPECT_EQ(rider->GetCurrentActionPoint(), Arrival(c.floor));
    EXPECT_EQ(rider->GetLayer(), &Arrival(c.floor)->GetPatientLayer());
    for (int f = 0; f < 3; ++f) {
      if (f != c.floor) {
        EXPECT_FALSE(Listed(f, rider)) << f;
      }
    }
    // No panel once nobody waits.
    EXPECT_TRUE(DrawnButtons().Empty());
    // The arrival point makes room for the next ride.
    Arrival(c.floor)->RemovePatient(rider);
    rider->SetLayer(game->GetFloor(c.floor)->GetActorsLayer());
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, ElevatorButtonTest, ::testing::Values(800, 960),
                         [](const auto& info) { return "W" + std::to_string(info.param); });

TEST_F(ElevatorRideTest, OneRidesAtATimeWhicheverElevatorIsUsed) {
  kaGame* game = Start(kThreeFloors);
  ShowFloor(1);
  kaPatient* rider = Walker(1);
  DragToElevator(rider);
  ASSERT_TRUE(Queue()->Contains(rider));

  // Upstairs a second patient is let go on the elevator door: it is
  // refused and stays on its floor, drawn among the actors.
  ShowFloor(2);
  kaPatient* second = Walker(2);
  DragToElevator(second);
  for (int i = 0; i < 3; ++i) Frame(2.0f, 2.0f, false);
  EXPECT_EQ(Queue()->mPatients.size(), 1u);
  EXPECT_FALSE(Queue()->Contains(second));
  EXPECT_TRUE(Listed(2, second));
  EXPECT_EQ(second->GetLayer(), game->GetFloor(2)->GetActorsLayer());
  EXPECT_EQ(second->GetCurrentActionPoint(), nullptr);
  EXPECT_EQ(game->GetFloor(2)->GetPressed(), nullptr);
}

TEST_F(ElevatorRideTest, ARiderWaitsInsideWhileTheArrivalPointIsFull) {
  kaGame* game = Start(kTwoFloors);
  kaActionPointOutside* arrival = Arrival(0);
  ASSERT_NE(arrival, nullptr);
  std::vector<kaPatient*> standing;
  while (arrival->GetPatientCount() < arrival->GetLinkCount()) {
    kaPatient* patient = MakePatient();
    game->GetFloor(0)->AddPatient(patient);
    ASSERT_TRUE(arrival->AcceptPatient(patient));
    standing.push_back(patient);
  }
  ShowFloor(1);
  kaPatient* rider = Walker(1);
  DragToElevator(rider);
  for (int i = 0; i < 5; ++i) Frame(2.0f, 2.0f, false);
  // Queued with its ride due, on its old floor's list only, drawn nowhere.
  EXPECT_TRUE(Queue()->Contains(rider));
  EXPECT_TRUE(Queue()->mPending);
  EXPECT_TRUE(Listed(1, rider));
  EXPECT_FALSE(Listed(0, rider));
  EXPECT_EQ(rider->GetFloor(), 1);
  EXPECT_EQ(rider->GetLayer(), nullptr);
  // Nobody can pull it out of the elevator (as an alert's click would try).
  EXPECT_FALSE(game->GetFloor(1)->StartDrag(rider, rider->GetX(), rider->GetY()));
  EXPECT_EQ(game->GetFloor(1)->GetPressed(), nullptr);

  // One of them steps aside: the rider comes out in the next frame.
  arrival->RemovePatient(standing.front());
  standing.front()->SetLayer(game->GetFloor(0)->GetActorsLayer());
  Frame(2.0f, 2.0f, false);
  EXPECT_TRUE(Queue()->IsEmpty());
  EXPECT_FALSE(Queue()->mPending);
  EXPECT_TRUE(Listed(0, rider));
  EXPECT_EQ(rider->GetCurrentActionPoint(), arrival);
  EXPECT_EQ(rider->GetLayer(), &arrival->GetPatientLayer());
}

TEST_F(ElevatorRideTest, WhenTheNurseRidesTheWaitingPatientStepsOutWhereItBoarded) {
  kaGame* game = Start(kThreeFloors);
  ShowFloor(1);
  kaPatient* rider = Walker(1);
  DragToElevator(rider);
  ASSERT_TRUE(Queue()->Contains(rider));
  kaNurse* nurse = GetNursePath()->GetNurse();
  ASSERT_NE(nurse, nullptr);
  ASSERT_EQ(nurse->GetFloor(), 0);

  // Lumra is sent to this floor's counter: she comes up by the elevator.
  kaActionPoint* counter = game->GetFloor(1)->GetPharmacy();
  ASSERT_NE(counter, nullptr);
  float x = 0.0f, y = 0.0f, sx = 0.0f, sy = 0.0f;
  bool found = false;
  for (float dy = -40.0f; dy <= 40.0f && !found; dy += 2.0f) {
    for (float dx = -40.0f; dx <= 40.0f && !found; dx += 2.0f) {
      x = counter->GetX() + dx;
      y = counter->GetY() + dy;
      found = counter->HitTest(x, y);
    }
  }
  ASSERT_TRUE(found);
  ToScreen(1, x, y, sx, sy);
  Click(sx, sy);
  ASSERT_FALSE(GetNursePath()->GetQueue().empty());
  for (int i = 0; i < 3000 && nurse->GetFloor() != 1; ++i) Frame(2.0f, 2.0f, false);
  ASSERT_EQ(nurse->GetFloor(), 1);
  EXPECT_TRUE(Queue()->IsEmpty());
  EXPECT_FALSE(Queue()->mPending);
  EXPECT_TRUE(Listed(1, rider));
  EXPECT_EQ(rider->GetCurrentActionPoint(), Arrival(1));
  EXPECT_EQ(rider->GetLayer(), &Arrival(1)->GetPatientLayer());
}

TEST_F(ElevatorRideTest, TheDoorsSlideAFrameAtATimeAndShowTheCabinOpen) {
  Start(kThreeFloors);
  ShowFloor(1);
  kaActionPointElevator* elevator = Elevator(1);
  const float step = GetGlobalFloat(L"kaActionPointElevator", L"FrameSeconds");
  ASSERT_GT(step, 0.0f);
  elevator->SetShut(true);
  for (int i = 0; i < 8; ++i) elevator->Update(step);
  ASSERT_EQ(elevator->GetCurrentFrame(), kaActionPointElevator::kShutFrame);
  float cx = 0.0f, cy = 0.0f;
  ToScreen(1, elevator->GetX(), elevator->GetY() + 20.0f, cx, cy);
  const uint32_t shut = Draw()[size_t(cy) * size_t(width_) + size_t(cx)] & 0xFFFFFFu;

  // Opening: one frame per step, never more in one update, and it stays.
  elevator->SetShut(false);
  for (int expected : {2, 1, 0, 0}) {
    elevator->Update(step);
    EXPECT_EQ(elevator->GetCurrentFrame(), expected);
  }
  const uint32_t open = Draw()[size_t(cy) * size_t(width_) + size_t(cx)] & 0xFFFFFFu;
  elevator->SetShut(true);
  elevator->Update(step * 5.0f);
  EXPECT_EQ(elevator->GetCurrentFrame(), 1);

  // Between the open doors the lit cabin, warmer than the steel doors.
  const auto warmth = [](uint32_t rgb) { return int(rgb >> 16) - int(rgb & 0xFF); };
  EXPECT_GT(warmth(open), warmth(shut) + 20) << std::hex << open << " " << shut;
}

// What ends while a patient waits in the elevator; the rider goes exactly
// once (ASan sees a second delete or a dangling rider).
enum class Ending { kNextHospital, kNextStage, kGameDeleted };
struct EndingCase {
  const char* name;
  Ending ending;
};
const EndingCase kEndingCases[] = {
    {"next hospital", Ending::kNextHospital},
    {"next stage", Ending::kNextStage},
    {"game deleted", Ending::kGameDeleted},
};

TEST_F(ElevatorRideTest, WhatEndsWithARiderInsideTakesItOnce) {
  for (const EndingCase& c : kEndingCases) {
    SCOPED_TRACE(c.name);
    kaGame* game = Start(kThreeFloors);
    ShowFloor(2);
    kaPatient* rider = Walker(2);
    DragToElevator(rider);
    ASSERT_TRUE(Queue()->Contains(rider));
    switch (c.ending) {
      case Ending::kNextHospital:
        ASSERT_TRUE(game->LoadHospital(kThreeFloors + 1));
        EXPECT_TRUE(Queue()->IsEmpty());
        EXPECT_FALSE(Queue()->mPending);
        EXPECT_EQ(Elevator(1)->GetQueue(), Queue());
        break;
      case Ending::kNextStage:
        game->LoadStage(2);
        EXPECT_TRUE(Queue()->IsEmpty());
        EXPECT_FALSE(Queue()->mPending);
        EXPECT_EQ(game->CountPatients(), 0);
        break;
      case Ending::kGameDeleted:
        break;
    }
    DeleteGame();
  }
}

// Every floor of every pack hospital with an elevator has the place where
// riders step out, visible and with room; one hospital has three floors.
TEST_F(ElevatorRideTest, EveryFloorOfTheTallerHospitalsHasAnArrivalPoint) {
  int tallest = 0;
  for (int h = 0; h < 7; ++h) {
    SCOPED_TRACE(h);
    kaGame* game = LoadPackHospital(h);
    tallest = std::max(tallest, game->GetFloorCount());
    if (game->GetFloorCount() < 2) continue;
    for (int f = 0; f < game->GetFloorCount(); ++f) {
      SCOPED_TRACE(f);
      ASSERT_NE(Elevator(f), nullptr);
      ASSERT_NE(Arrival(f), nullptr);
      EXPECT_TRUE(Arrival(f)->IsVisible());
      EXPECT_GE(Arrival(f)->GetLinkCount(), 1);
      EXPECT_EQ(Elevator(f)->GetQueue(), Queue());
    }
  }
  EXPECT_GE(tallest, 3);
}

}  // namespace
