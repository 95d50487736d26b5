// The click queue on small floors: visits in click order, rides through the
// elevator, floors without one, Clear mid-walk, the go voice, a point that is
// sold while she walks to it, coffee speeding the next segment.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StaffTestUtil.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointOutside.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"
#include "session/kaElevatorQueue.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"

namespace {

using staff_test::StaffTest;

// A point that logs the nurse's arrivals (+id) and its lost check boxes (-id).
class LogPoint : public kaActionPoint {
 public:
  LogPoint(int type, int id, int nurseNode, std::vector<int>* log)
      : kaActionPoint(type), mLog(log) {
    mId = id;
    SetNurseNode(nurseNode);
    SetVisible(true);
  }
  std::unique_ptr<kaActionPoint> Clone(int) const override { return nullptr; }
  void OnNurseArrived(kaNurse* nurse) override {
    arrived = nurse;
    mLog->push_back(GetId());
  }
  void RemoveCheckBox() override { mLog->push_back(-GetId()); }

  kaNurse* arrived = nullptr;

 private:
  std::vector<int>* mLog;
};

// Five nodes in a row, 100 apart, linked both ways.
std::string Row(float y) {
  std::string xml = "<WorldInfo>";
  for (int i = 0; i < 5; ++i) {
    xml += "<nodePos>" + std::to_string(i) + " " + std::to_string(100 * (i + 1)) + " " +
           std::to_string(y) + "</nodePos>";
    if (i > 0) {
      xml += "<connectsTo>" + std::to_string(i - 1) + " " + std::to_string(i) + " 1</connectsTo>";
      xml += "<connectsTo>" + std::to_string(i) + " " + std::to_string(i - 1) + " 1</connectsTo>";
    }
  }
  return xml + "</WorldInfo>";
}

class NursePathTest : public StaffTest {
 protected:
  // count floors; on each one an elevator at node 1 when withElevators.
  void MakeHospital(int count, bool withElevators) {
    game_ = GetGame();
    game_->CreateFloors(count);
    for (int i = 0; i < count; ++i) {
      kaLevel* floor = game_->GetFloor(i);
      ASSERT_TRUE(floor->LoadWorldInfoFromBuffer(Row(300.0f).c_str()));
      if (withElevators) Add(i, 8, 100 + i, 1);
    }
    Add(0, 2, 0, 0);  // where she starts
  }
  LogPoint* Add(int floorIndex, int type, int id, int node) {
    auto point = std::make_unique<LogPoint>(type, id, node, &log_);
    LogPoint* raw = point.get();
    EXPECT_TRUE(game_->GetFloor(floorIndex)->AddActionPoint(std::move(point)));
    return raw;
  }
  // After the points are added: classified, the nurse made on floor 0.
  void Start() {
    for (int i = 0; i < game_->GetFloorCount(); ++i) game_->GetFloor(i)->ClassifyActionPoints();
    nurse_ = game_->GetFloor(0)->CreateNurse();
    ASSERT_NE(nurse_, nullptr);
    path_ = GetNursePath();
    path_->SetSession(game_, nurse_);
  }
  // Frames of 0.05 s until the queue is served (at most 60 s).
  int RunUntilIdle() {
    for (int i = 0; i < 1200; ++i) {
      if (path_->GetQueue().empty() && path_->IsReady() && !nurse_->IsWalking()) return i;
      path_->Update(0.05f);
    }
    return -1;
  }
  float DistanceToNode(int floorIndex, int node) const {
    float x = 0.0f, y = 0.0f;
    EXPECT_TRUE(game_->GetFloor(floorIndex)->GetNodePosition(node, x, y));
    return std::hypot(nurse_->GetX() - x, nurse_->GetY() - y);
  }

  kaGame* game_ = nullptr;
  kaNurse* nurse_ = nullptr;
  kaNursePath* path_ = nullptr;
  std::vector<int> log_;
};

TEST_F(NursePathTest, VisitsInClickOrderEachTakingOneBox) {
  MakeHospital(1, false);
  LogPoint* pharmacy = Add(0, 11, 1, 4);
  LogPoint* machine = Add(0, 3, 2, 2);
  Start();
  EXPECT_EQ(nurse_->GetWalkNode(), 0);
  path_->AddTarget(pharmacy, 0);
  path_->AddTarget(machine, 0);
  path_->AddTarget(pharmacy, 0);
  path_->AddTarget(nullptr, 0);
  EXPECT_EQ(path_->GetQueue().size(), 3u);

  // The first frame plans, the next ones walk node by node.
  path_->Update(0.05f);
  EXPECT_FALSE(path_->IsReady());
  EXPECT_EQ(path_->GetNodePath().size(), 4u);  // 1 to 4: node 0 is where she stands
  ASSERT_GE(RunUntilIdle(), 0);
  EXPECT_EQ(log_, (std::vector<int>{1, -1, 2, -2, 1, -1}));
  EXPECT_EQ(pharmacy->arrived, nurse_);
  EXPECT_EQ(nurse_->GetWalkNode(), 4);
  // Each segment ends a little off its node (it is turned by 0.1 radian).
  EXPECT_LT(DistanceToNode(0, 4), 25.0f);
  EXPECT_EQ(nurse_->GetFigure().index, kaNurse::kStanding);
}

TEST_F(NursePathTest, TargetTwoFloorsUpGoesThroughTheElevator) {
  MakeHospital(3, true);
  LogPoint* target = Add(2, 3, 5, 3);
  // Where riders step out on the ground floor.
  std::unique_ptr<kaActionPoint> arrival = kaActionPointOutside(9).Clone(6);
  arrival->SetLinkCount(1);
  arrival->SetVisible(true);
  ASSERT_TRUE(game_->GetFloor(0)->AddActionPoint(std::move(arrival)));
  Start();
  // A rider waits in the elevator on the ground floor.
  kaPatientKind kind;
  kaPatientHead head;
  const float balloon[4] = {0, 0, 0, 0};
  const int icons[36] = {};
  auto* rider = new kaPatient(4, &kind, 0, 200.0f, 300.0f, &head, balloon, icons, nullptr);
  rider->SetFloor(0);
  ASSERT_TRUE(game_->GetElevatorQueue()->Push(rider));

  path_->AddTarget(target, 2);
  path_->Update(0.05f);
  EXPECT_TRUE(path_->IsFloorChangePending());
  EXPECT_EQ(path_->GetTargetFloor(), 2);
  ASSERT_GE(RunUntilIdle(), 0);

  EXPECT_EQ(log_, (std::vector<int>{5, -5}));
  EXPECT_EQ(game_->GetFloor(0)->GetNurse(), nullptr);
  EXPECT_EQ(game_->GetFloor(2)->GetNurse(), nurse_);
  EXPECT_EQ(nurse_->GetFloor(), 2);
  EXPECT_EQ(nurse_->GetLayer(), game_->GetFloor(2)->GetActorsLayer());
  EXPECT_EQ(nurse_->GetWalkNode(), 3);
  EXPECT_LT(DistanceToNode(2, 3), 25.0f);
  // The ride let the waiting patient out where it boarded.
  EXPECT_TRUE(game_->GetElevatorQueue()->IsEmpty());
  EXPECT_EQ(game_->GetFloor(0)->GetElevatorArrival()->GetPatient(0), rider);
}

TEST_F(NursePathTest, FloorsWithoutAnElevatorChangeAtOnce) {
  MakeHospital(2, false);
  LogPoint* target = Add(1, 3, 5, 3);
  Start();
  const float x = nurse_->GetX();
  path_->AddTarget(target, 1);
  // Plan (no elevator: no path), change floors where she stands and step
  // out at the target, then arrive.
  path_->Update(0.05f);
  EXPECT_TRUE(path_->GetNodePath().empty());
  path_->Update(0.05f);
  EXPECT_EQ(game_->GetFloor(1)->GetNurse(), nurse_);
  EXPECT_EQ(nurse_->GetWalkNode(), 3);
  EXPECT_NE(nurse_->GetX(), x);
  path_->Update(0.05f);
  EXPECT_EQ(log_, (std::vector<int>{5, -5}));
  EXPECT_TRUE(path_->GetQueue().empty());
}

TEST_F(NursePathTest, ClearMidWalkFinishesTheSegmentWithoutArriving) {
  MakeHospital(1, false);
  LogPoint* far = Add(0, 11, 1, 4);
  LogPoint* near = Add(0, 3, 2, 2);
  Start();
  path_->AddTarget(far, 0);
  path_->AddTarget(near, 0);
  path_->AddTarget(far, 0);
  for (int i = 0; i < 4; ++i) path_->Update(0.05f);
  ASSERT_TRUE(nurse_->IsWalking());
  const int node = nurse_->GetWalkNode();

  path_->Clear();
  EXPECT_TRUE(path_->GetQueue().empty());
  EXPECT_TRUE(path_->IsReady());
  EXPECT_EQ(log_, (std::vector<int>{-1, -2, -1}));  // one box each, in queue order
  EXPECT_TRUE(nurse_->IsWalking());                 // the segment goes on
  ASSERT_GE(RunUntilIdle(), 0);
  EXPECT_EQ(nurse_->GetWalkNode(), node);
  EXPECT_EQ(far->arrived, nullptr);
  EXPECT_EQ(near->arrived, nullptr);
  EXPECT_LT(DistanceToNode(0, node), 25.0f);
}

TEST_F(NursePathTest, TenClicksOneGoVoiceAfterTheLast) {
  MakeHospital(1, false);
  LogPoint* machine = Add(0, 3, 2, 0);  // where she stands
  Start();
  const std::wstring go = L"Media\\Audio\\LumraGo*5";
  for (int i = 0; i < 10; ++i) {
    path_->AddTarget(machine, 0);
    path_->Update(0.1f);
  }
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\LumraClick.ogg"), 10);
  EXPECT_EQ(sound_->Count(go), 0);
  // TimeBetweenCheckAndGo is 0.5 s after the last click.
  for (int i = 0; i < 3; ++i) path_->Update(0.1f);
  EXPECT_EQ(sound_->Count(go), 0);
  for (int i = 0; i < 20; ++i) path_->Update(0.1f);
  EXPECT_EQ(sound_->Count(go), 1);
  EXPECT_FALSE(path_->IsGoVoiceArmed());
}

TEST_F(NursePathTest, ASoldPointLeavesTheQueueUntouched) {
  MakeHospital(1, false);
  Add(0, 0, 1, 4);
  LogPoint* other = Add(0, 3, 2, 2);
  Start();
  kaLevel* floor = game_->GetFloor(0);
  kaActionPoint* sold = floor->GetActionPoint(1);
  path_->AddTarget(sold, 0);
  path_->AddTarget(other, 0);
  path_->AddTarget(sold, 0);
  for (int i = 0; i < 4; ++i) path_->Update(0.05f);
  ASSERT_TRUE(nurse_->IsWalking());

  // The workshop puts another point in its place and deletes it.
  auto replacement = std::make_unique<LogPoint>(3, 1, 4, &log_);
  floor->ReplaceActionPoint(1, replacement.release());
  delete sold;
  ASSERT_EQ(path_->GetQueue().size(), 1u);
  ASSERT_GE(RunUntilIdle(), 0);
  EXPECT_EQ(log_, (std::vector<int>{2, -2}));
  EXPECT_EQ(nurse_->GetWalkNode(), 2);
}

TEST_F(NursePathTest, CoffeeSpeedsUpTheNextSegment) {
  MakeHospital(1, false);
  LogPoint* far = Add(0, 11, 1, 4);
  Start();
  path_->AddTarget(far, 0);
  path_->Update(0.05f);  // plans
  path_->Update(0.1f);   // starts the first segment
  float x = nurse_->GetX();
  path_->Update(0.1f);
  EXPECT_NEAR(std::hypot(nurse_->GetX() - x, 0.0f), 10.0f * std::cos(0.1f), 1.5f);
  auto coffee = std::make_unique<kaCarriable>(0, kaCarriable::kCoffee);
  std::unique_ptr<kaCarriable> item = std::move(coffee);
  ASSERT_TRUE(nurse_->AddCarriable(item));
  // The segment she walks keeps its speed...
  x = nurse_->GetX();
  path_->Update(0.1f);
  EXPECT_NEAR(nurse_->GetX() - x, 10.0f * std::cos(0.1f), 1.5f);
  while (nurse_->GetWalkNode() == 1) path_->Update(0.1f);
  // ...the next one goes at NurseSpeedIncreaseMultiplier times it.
  x = nurse_->GetX();
  path_->Update(0.1f);
  EXPECT_NEAR(nurse_->GetX() - x, 20.0f * std::cos(0.1f), 3.0f);
}

TEST_F(NursePathTest, TargetOffTheGraphIsServedWhereSheStands) {
  MakeHospital(1, false);
  LogPoint* lost = Add(0, 3, 2, 42);
  Start();
  const float x = nurse_->GetX(), y = nurse_->GetY();
  path_->AddTarget(lost, 0);
  ASSERT_GE(RunUntilIdle(), 0);
  EXPECT_EQ(log_, (std::vector<int>{2, -2}));
  EXPECT_EQ(nurse_->GetX(), x);
  EXPECT_EQ(nurse_->GetY(), y);
}

TEST_F(NursePathTest, ActiveTutorialHearsTheNurseArrive) {
  MakeHospital(1, false);
  LogPoint* bed = Add(0, 1, 3, 1);
  Start();
  GetTutorial()->SetStep(11101);
  path_->AddTarget(bed, 0);
  ASSERT_GE(RunUntilIdle(), 0);
  EXPECT_EQ(GetTutorial()->GetLastNurseArrival(), bed);
}

}  // namespace
