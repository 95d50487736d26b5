// The first forms of the floor, the session, the head-up display, the
// tutorial and the vehicles (the click queue has its own tests with the staff).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "hud/kaHUD.h"
#include "patients/kaPatient.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace {

// Records what the floor and the click queue tell it.
class TestPoint : public kaActionPoint {
 public:
  explicit TestPoint(int type) : kaActionPoint(type) {}
  TestPoint(const TestPoint& prototype, int id) : kaActionPoint(prototype, id) {}

  static std::unique_ptr<TestPoint> Make(int type, int id, int slots,
                                         std::vector<int>* log = nullptr) {
    TestPoint prototype(type);
    auto point = std::make_unique<TestPoint>(prototype, id);
    point->SetLinkCount(slots);
    point->mLog = log;
    return point;
  }

  std::unique_ptr<kaActionPoint> Clone(int id) const override {
    return std::make_unique<TestPoint>(*this, id);
  }
  void OnPatientGone(int number) override { gone.push_back(number); }
  void OnNurseArrived(kaNurse* nurse) override {
    arrivedNurse = nurse;
    if (mLog) mLog->push_back(GetId());
  }
  void RemoveCheckBox() override {
    ++removedBoxes;
    if (mLog) mLog->push_back(-GetId());
  }

  std::vector<int> gone;
  kaNurse* arrivedNurse = nullptr;
  int removedBoxes = 0;

 private:
  std::vector<int>* mLog = nullptr;
};

class StandIns : public ::testing::Test {
 protected:
  void TearDown() override {
    DeleteGame();
    DeleteHUD();
    DeleteTutorial();
    DeleteNursePath();
    DeleteAmbulance();
    DeleteStretcher();
    DeleteHelicopter();
    // Before the texture manager goes at exit: patients load a font.
    DeleteAnimationTable();
    DeleteFontCache();
  }
};

TEST_F(StandIns, FloorKeepsPointsByIdAndFindsThemByType) {
  kaLevel floor;
  floor.SetFloorIndex(2);
  EXPECT_TRUE(floor.AddActionPoint(TestPoint::Make(2, 7, 0)));
  EXPECT_TRUE(floor.AddActionPoint(TestPoint::Make(2, 3, 1)));
  EXPECT_TRUE(floor.AddActionPoint(TestPoint::Make(7, 5, 1)));
  // A second point under a taken id is refused, the first one stays.
  EXPECT_FALSE(floor.AddActionPoint(TestPoint::Make(11, 3, 1)));
  EXPECT_FALSE(floor.AddActionPoint(nullptr));

  ASSERT_EQ(floor.GetActionPoints().size(), 3u);
  EXPECT_EQ(floor.GetActionPoints().at(3)->GetType(), 2);
  for (const auto& [id, point] : floor.GetActionPoints()) EXPECT_EQ(point->GetFloor(), 2);

  EXPECT_EQ(floor.CountActionPointsOfType(2), 2);
  EXPECT_EQ(floor.CountActionPointsOfType(11), 0);
  // First in id order; with the free-slot flag only one with a slot to spare
  // (id 7 has no slots at all).
  EXPECT_EQ(floor.FindActionPointByType(2, false)->GetId(), 3);
  EXPECT_EQ(floor.FindActionPointByType(7, true)->GetId(), 5);
  EXPECT_EQ(floor.FindActionPointByType(11, false), nullptr);

  kaLevel other;
  EXPECT_TRUE(other.AddActionPoint(TestPoint::Make(2, 1, 0)));
  EXPECT_EQ(other.FindActionPointByType(2, true), nullptr);
}

TEST_F(StandIns, FloorDeletesPointsThatItsActorsLayerLists) {
  // The points go into layer 1 without knowing it; the floor must take them
  // out before deleting them, or the layer would delete them again.
  auto floor = std::make_unique<kaLevel>();
  floor->AddActionPoint(TestPoint::Make(2, 1, 1));
  floor->AddActionPoint(TestPoint::Make(7, 2, 1));
  AddActionPointsToLayer(floor->GetActionPoints(), &floor->GetLayers());
  EXPECT_EQ(floor->GetActorsLayer()->GetChildren().size(), 2u);
  floor.reset();  // ASan reports a double delete here
}

// Bare records: no animations, no head.
struct BarePatients {
  kaPatientKind kind;
  kaPatientHead head;
  float balloon[4] = {};
  int icons[36] = {};
  std::unique_ptr<kaPatient> Make(int number) {
    return std::make_unique<kaPatient>(number, &kind, 0, 100.0f, 100.0f, &head, balloon, icons,
                                       nullptr);
  }
};

TEST_F(StandIns, FloorOwnsItsPatientsUntilTheyAreRemoved) {
  BarePatients records;
  kaGame* game = GetGame();
  game->CreateFloors(2);
  kaLevel* upper = game->GetFloor(1);
  auto point = TestPoint::Make(2, 1, 1);
  TestPoint* chair = point.get();
  game->GetFloor(0)->AddActionPoint(std::move(point));

  kaPatient* first = records.Make(4).release();
  kaPatient* second = records.Make(5).release();
  upper->AddPatient(first);
  upper->AddPatient(second);
  upper->AddPatient(first);  // listed once only
  upper->AddPatient(nullptr);
  EXPECT_EQ(first->GetFloor(), 1);
  ASSERT_EQ(upper->GetPatientList().size(), 2u);
  EXPECT_EQ(game->CountPatients(), 2);
  EXPECT_EQ(FindPatient(5), second);

  // Taken off the list, the patient is the caller's again.
  upper->RemovePatient(second);
  EXPECT_EQ(FindPatient(5), nullptr);
  std::unique_ptr<kaPatient> kept(second);

  // The rest are forgotten by every floor and deleted (ASan reports a leak).
  upper->RemoveAllPatients();
  EXPECT_TRUE(upper->GetPatientList().empty());
  EXPECT_EQ(chair->gone, std::vector<int>{4});

  // What is still listed when the session ends goes with its floor.
  upper->AddPatient(kept.release());
}

TEST_F(StandIns, VehiclesOwnTheirPatient) {
  BarePatients records;
  kaAmbulance* ambulance = GetAmbulance();
  ambulance->SetPatient(records.Make(8));
  ambulance->Update(0.1f);  // away with a patient: drives in
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kArriving);
  // Without a path it is there at once; then its doors open.
  ambulance->Update(0.1f);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kArriving);
  ambulance->Update(0.1f);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kParked);

  kaStretcher* stretcher = GetStretcher();
  stretcher->LoadPatient(ambulance->TakePatient());
  EXPECT_EQ(ambulance->GetPatient(), nullptr);
  ASSERT_NE(stretcher->GetPatient(), nullptr);
  EXPECT_EQ(stretcher->GetPatient()->GetNumber(), 8);
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kCarrying);
  stretcher->Update(0.1f);
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kParked);
  stretcher->Return();
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kReturning);
  stretcher->Update(0.1f);
  EXPECT_TRUE(stretcher->IsIdle());

  // A patient replaced or left at the reset is deleted (ASan reports a leak).
  ambulance->SetPatient(records.Make(9));
  ambulance->SetPatient(records.Make(10));
  ambulance->Reset();
  EXPECT_EQ(ambulance->GetPatient(), nullptr);
  stretcher->Reset();
  EXPECT_EQ(stretcher->GetPatient(), nullptr);
}

TEST_F(StandIns, SessionForgetsAPatientOnEveryFloor) {
  EXPECT_EQ(FindGame(), nullptr);
  kaGame* game = GetGame();
  EXPECT_EQ(FindGame(), game);
  EXPECT_EQ(GetGame(), game);

  game->CreateFloors(3);
  ASSERT_EQ(game->GetFloorCount(), 3);
  EXPECT_EQ(game->GetCurrentFloor(), 2);
  EXPECT_EQ(game->GetFloor(1)->GetFloorIndex(), 1);
  EXPECT_EQ(game->GetFloor(3), nullptr);
  EXPECT_EQ(game->GetFloor(-1), nullptr);

  auto ground = TestPoint::Make(2, 1, 1);
  auto upper = TestPoint::Make(12, 1, 1);
  TestPoint* groundPoint = ground.get();
  TestPoint* upperPoint = upper.get();
  game->GetFloor(0)->AddActionPoint(std::move(ground));
  game->GetFloor(2)->AddActionPoint(std::move(upper));

  game->ForgetPatient(17);
  EXPECT_EQ(groundPoint->gone, std::vector<int>{17});
  EXPECT_EQ(upperPoint->gone, std::vector<int>{17});

  EXPECT_TRUE(game->HasActionPointType(12));
  EXPECT_FALSE(game->HasActionPointType(8));
  EXPECT_EQ(game->CountPatients(), 0);

  game->GoToFloor(0);
  EXPECT_EQ(game->GetCurrentFloor(), 0);
  game->GoToFloor(3);
  EXPECT_EQ(game->GetCurrentFloor(), 0);

  // A hospital has at most four floors.
  game->CreateFloors(9);
  EXPECT_EQ(game->GetFloorCount(), kaGame::kMaxFloors);
  game->CreateFloors(-1);
  EXPECT_EQ(game->GetFloorCount(), 0);
  EXPECT_EQ(game->GetCurrentFloor(), 0);

  DeleteGame();
  EXPECT_EQ(FindGame(), nullptr);
}

TEST_F(StandIns, SessionEndDeletesTheVehicles) {
  GetGame();
  GetAmbulance();
  GetStretcher();
  GetHelicopter();
  DeleteGame();
  EXPECT_EQ(FindAmbulance(), nullptr);
  EXPECT_EQ(FindStretcher(), nullptr);
  EXPECT_EQ(FindHelicopter(), nullptr);
}

TEST_F(StandIns, HudAddsMoneyAndCapsSatisfaction) {
  kaHUD* hud = GetHUD();
  EXPECT_EQ(GetHUD(), hud);
  hud->AddMoney(120.0f);
  hud->AddMoney(-45.0f);  // a patient whose health ran out costs money
  EXPECT_FLOAT_EQ(hud->GetMoneyTarget(), 75.0f);

  hud->SetSatisfactionMaximum(500.0f);
  hud->AddSatisfaction(490.0f);
  hud->AddSatisfaction(30.0f);
  EXPECT_FLOAT_EQ(hud->GetSatisfactionTarget(), 500.0f);
  hud->AddSatisfaction(-600.0f);  // no lower bound
  EXPECT_FLOAT_EQ(hud->GetSatisfactionTarget(), -100.0f);

  hud->treatedCount = 4;
  hud->leftCount = 2;
  hud->GetClock().total = 90.0f;
  hud->GetClock().elapsed = 30.0f;
  hud->Reset();
  EXPECT_EQ(hud->treatedCount, 0);
  EXPECT_EQ(hud->leftCount, 0);
  EXPECT_FLOAT_EQ(hud->GetMoneyTarget(), 0.0f);
  EXPECT_FLOAT_EQ(hud->GetSatisfactionTarget(), 0.0f);
  EXPECT_FLOAT_EQ(hud->GetClock().elapsed, 0.0f);

  hud->GetClock().total = 0.0f;
  hud->Reset();
  EXPECT_FLOAT_EQ(hud->GetClock().elapsed, 0.0f);
  hud->GetClock().total = -5.0f;
  hud->Reset();
  EXPECT_FLOAT_EQ(hud->GetClock().elapsed, -5.0f);
}

TEST_F(StandIns, AmbulanceDrivesOnlyFromTheRightState) {
  kaAmbulance* ambulance = GetAmbulance();
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);
  EXPECT_EQ(ambulance->GetPatient(), nullptr);

  ambulance->Depart();  // not parked: nothing
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);
  ambulance->Update(0.1f);  // away and empty: stays away
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);

  ambulance->Arrive();
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kArriving);
  ambulance->Arrive();  // not away: nothing
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kArriving);
  // There at once without a path, then the doors open.
  ambulance->Update(0.1f);
  ambulance->Update(0.1f);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kParked);

  ambulance->Depart();
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kLeaving);
  // The doors close, then the drive off ends away.
  ambulance->Update(0.1f);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kLeaving);
  ambulance->Update(0.1f);
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);

  ambulance->Arrive();
  ambulance->Reset();
  EXPECT_EQ(ambulance->GetState(), kaAmbulance::kAway);
  EXPECT_EQ(ambulance->TakePatient(), nullptr);
}

TEST_F(StandIns, StretcherIsBusyFromLoadUntilItIsBackOutOfView) {
  kaStretcher* stretcher = GetStretcher();
  EXPECT_TRUE(stretcher->IsIdle());
  stretcher->Return();  // idle: nothing
  EXPECT_EQ(stretcher->GetState(), kaStretcher::kIdle);
  stretcher->LoadPatient(nullptr);  // nobody to carry: stays idle
  EXPECT_TRUE(stretcher->IsIdle());
  stretcher->Update(0.1f);
  EXPECT_TRUE(stretcher->IsIdle());
  EXPECT_EQ(GetHelicopter()->GetState(), kaHelicopter::kAway);
}

}  // namespace
