// The elevator door where no ride can be made: a prototype without the
// hospital's queue, a hospital of one floor, and a ride chosen to a floor the
// hospital does not have. None of them takes the patient or loses it.
#include <gtest/gtest.h>

#include "../game_session/SessionTestUtil.h"
#include "actionpoints/kaActionPointElevator.h"

namespace {

// One floor with an elevator (id 1) and the place in front of it (id 2).
const char kLiftFloor[] =
    "<WorldInfo><nodePos>0 640 214</nodePos><nodePos>1 640 335</nodePos>"
    "<connectsTo>0 1 1</connectsTo><connectsTo>1 0 1</connectsTo>"
    "<actionDropArea>1 8</actionDropArea><actionPos>1 640 112</actionPos>"
    "<actionNode>1 0</actionNode><actionLinkCount>1 1</actionLinkCount>"
    "<actionDropArea>2 9</actionDropArea><actionPos>2 640 262</actionPos>"
    "<actionLinkCount>2 3</actionLinkCount><actionPatientNode>2 1</actionPatientNode>"
    "</WorldInfo>";

class ElevatorPointTest : public SessionFixture {
 protected:
  static void MakeFloors(int count) {
    GetGame()->CreateFloors(count);
    for (int i = 0; i < count; ++i) {
      kaLevel* floor = GetGame()->GetFloor(i);
      ASSERT_TRUE(floor->LoadWorldInfoFromBuffer(kLiftFloor));
      floor->ClassifyActionPoints();
    }
  }
  static kaActionPointElevator* Elevator(int floor) {
    return dynamic_cast<kaActionPointElevator*>(GetGame()->GetFloor(floor)->GetElevator());
  }
};

TEST_F(ElevatorPointTest, NoRideWithoutAQueueOrAnotherFloor) {
  // The catalogue's prototype knows no queue.
  auto* prototype =
      dynamic_cast<kaActionPointElevator*>(GetActionPointCatalogue()->GetPrototype(8));
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->GetQueue(), nullptr);
  kaPatient* patient = MakePatient();
  EXPECT_FALSE(prototype->CanAcceptPatient(patient));
  std::unique_ptr<kaActionPoint> copy = prototype->Clone(5);
  copy->SetVisible(true);
  EXPECT_FALSE(copy->AcceptPatient(patient));
  EXPECT_EQ(copy->GetPatientCount(), 0);
  delete patient;

  // A hospital of one floor: the door is there, the ride is not.
  MakeFloors(1);
  ASSERT_NE(Elevator(0), nullptr);
  EXPECT_EQ(Elevator(0)->GetQueue(), GetGame()->GetElevatorQueue());
  kaPatient* rider = StandingOn(0, 500.0f, 400.0f);
  EXPECT_FALSE(Elevator(0)->AcceptPatient(rider));
  EXPECT_TRUE(GetGame()->GetElevatorQueue()->IsEmpty());
  EXPECT_EQ(rider->GetLayer(), GetGame()->GetFloor(0)->GetActorsLayer());
}

TEST_F(ElevatorPointTest, ARideToAFloorTheHospitalLacksWaitsInsideUntilTheNurseRides) {
  MakeFloors(3);
  kaElevatorQueue* queue = GetGame()->GetElevatorQueue();
  kaPatient* rider = StandingOn(1, 500.0f, 400.0f);
  ASSERT_TRUE(Elevator(1)->AcceptPatient(rider));
  for (int target : {3, -1}) {
    SCOPED_TRACE(target);
    queue->mTargetFloor = target;
    queue->mPending = true;
    StepFloors(0.0f);
    EXPECT_TRUE(queue->Contains(rider));
    EXPECT_TRUE(queue->mPending);
    EXPECT_EQ(rider->GetFloor(), 1);
  }
  // The nurse takes the elevator: out on its own floor.
  GetGame()->FlushElevatorQueue();
  EXPECT_TRUE(queue->IsEmpty());
  EXPECT_FALSE(queue->mPending);
  EXPECT_EQ(rider->GetCurrentActionPoint(), GetGame()->GetFloor(1)->GetElevatorArrival());
}

}  // namespace
