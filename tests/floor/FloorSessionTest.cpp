// Floors of one session: rides in the floor-transfer queue, the doors and
// their sounds, rain splashes, replaced and cleared points, and the ground
// floor's pharmacy for the points of every floor.
#include <gtest/gtest.h>

#include <string>

#include "FloorTestUtil.h"
#include "actionpoints/kaActionPointElevator.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "actionpoints/kaActionPointGlassDoor.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaPharmacyUser.h"
#include "hgeGUI.h"
#include "particles/kaPyroParticles.h"
#include "scene/kaMovementLinear.h"
#include "staff/kaCarriable.h"
#include "staff/kaNurse.h"

namespace {

// A floor with an elevator (id 1, its nurse node 0) and an arrival point
// (id 2) of the catalogue; nodes 0 at the elevator, 1 further in.
const char kRideFloor[] =
    "<WorldInfo><nodePos>0 700 300</nodePos><nodePos>1 400 400</nodePos>"
    "<connectsTo>0 1 1</connectsTo><connectsTo>1 0 1</connectsTo>"
    "<actionDropArea>1 8</actionDropArea><actionPos>1 700 260</actionPos>"
    "<actionNode>1 0</actionNode><actionLinkCount>1 1</actionLinkCount>"
    "<actionDropArea>2 9</actionDropArea><actionPos>2 650 320</actionPos>"
    "<actionLinkCount>2 4</actionLinkCount><actionPatientNode>2 0</actionPatientNode>"
    "</WorldInfo>";

// A point that queues prescriptions at a pharmacy.
class UserPoint : public FloorTestPoint, public kaPharmacyUser {
 public:
  using FloorTestPoint::FloorTestPoint;
  // Keeps the last pharmacy handed over and counts the calls. The count tells a point that was
  // given null from one that was never called, since linked starts as null too.
  void SetPharmacy(kaActionPointPharmacy* pharmacy) override {
    linked = pharmacy;
    ++links;
  }
  kaActionPointPharmacy* linked = nullptr;
  int links = 0;
};

// Builds a visible point of type 3 with the given id. It belongs to the caller until it is moved
// into a floor.
std::unique_ptr<UserPoint> MakeUser(int id) {
  UserPoint prototype(3);
  auto point = std::make_unique<UserPoint>(prototype, id);
  point->SetLinkCount(1);
  point->SetVisible(true);
  return point;
}

// The fixture builds a session of one or more floors from small layouts. All elevators share the
// game's one queue, and StepFloors advances the whole session, while a floor's own Update advances
// that floor alone. Many steps use a time of zero, so that only what happens per frame takes place
// and nothing walks on.
class FloorSessionTest : public FloorFixture {
 protected:
  // Creates the floors and loads the same layout into each one. Classifying comes last because the
  // elevator, the chair and the other roles are looked up among the loaded points. Floor pointers
  // taken before a new call should be fetched again.
  void MakeFloors(int count, const char* layout = kRideFloor) {
    GetGame()->CreateFloors(count);
    for (int i = 0; i < count; ++i) {
      kaLevel* floor = GetGame()->GetFloor(i);
      ASSERT_TRUE(floor->LoadWorldInfoFromBuffer(layout));
      floor->ClassifyActionPoints();
    }
  }
  // Null if the floor has no elevator, or a point of another class in that role.
  static kaActionPointElevator* Elevator(int floor) {
    return dynamic_cast<kaActionPointElevator*>(GetGame()->GetFloor(floor)->GetElevator());
  }
  // A patient standing among the actors of floor.
  kaPatient* Standing(int floor) {
    kaPatient* patient = MakePatient();
    kaLevel* level = GetGame()->GetFloor(floor);
    // A patient is entered twice, in the floor's list and in its actors layer. The two are
    // separate: a rider loses its layer on boarding but stays in the list of its floor until it
    // arrives.
    level->AddPatient(patient);
    patient->SetPosition(400.0f, 400.0f);
    patient->SetLayer(level->GetActorsLayer());
    return patient;
  }
  static bool Listed(int floor, kaPatient* patient) {
    const auto& list = GetGame()->GetFloor(floor)->GetPatientList();
    return std::find(list.begin(), list.end(), patient) != list.end();
  }
};

TEST_F(FloorSessionTest, ARideInATwoFloorHospitalGoesToTheOtherFloorNextFrame) {
  MakeFloors(2);
  kaElevatorQueue* queue = GetGame()->GetElevatorQueue();
  // Both elevators work on the same queue, which is what lets a ride on one floor block the other.
  ASSERT_EQ(Elevator(1)->GetQueue(), queue);
  kaPatient* rider = Standing(1);
  kaPatient* other = Standing(0);
  ASSERT_TRUE(Elevator(1)->AcceptPatient(rider));
  EXPECT_EQ(rider->GetLayer(), nullptr);
  // The rider is held by the queue and not by a slot of the elevator.
  EXPECT_EQ(Elevator(1)->GetPatientCount(), 0);
  EXPECT_TRUE(queue->mPending);
  // With two floors there is only one place to go, so boarding on floor 1 sets target 0 and makes
  // the ride due without a button.
  EXPECT_EQ(queue->mTargetFloor, 0);
  // One rides at a time, whichever elevator.
  EXPECT_FALSE(Elevator(0)->AcceptPatient(other));
  // The nurse cannot be ordered to the elevator either while a ride is due.
  EXPECT_FALSE(Elevator(1)->AddCheckBox(0.0f, 0.0f));

  // The ride needs one frame and no elapsed time.
  StepFloors(0.0f);
  EXPECT_TRUE(queue->IsEmpty());
  EXPECT_FALSE(queue->mPending);
  EXPECT_TRUE(Listed(0, rider));
  // The rider must change lists and not be added to both, or two floors would own and update it.
  EXPECT_FALSE(Listed(1, rider));
  EXPECT_EQ(rider->GetFloor(), 0);
  EXPECT_EQ(rider->GetCurrentActionPoint(), GetGame()->GetFloor(0)->GetElevatorArrival());
}

TEST_F(FloorSessionTest, QueuedPatientsAreForgottenFlushedOrKept) {
  // With three floors nobody rides before a button is clicked.
  MakeFloors(3);
  kaElevatorQueue* queue = GetGame()->GetElevatorQueue();
  kaPatient* rider = Standing(2);
  ASSERT_TRUE(Elevator(2)->AcceptPatient(rider));
  // Three floors leave two possible targets, so boarding alone does not make the ride due, and the
  // step below leaves the rider queued.
  EXPECT_FALSE(queue->mPending);
  StepFloors(0.0f);
  EXPECT_TRUE(queue->Contains(rider));

  // The nurse takes the elevator: it steps out where it boarded.
  GetGame()->FlushElevatorQueue();
  EXPECT_TRUE(queue->IsEmpty());
  EXPECT_TRUE(Listed(2, rider));
  EXPECT_EQ(rider->GetCurrentActionPoint(), GetGame()->GetFloor(2)->GetElevatorArrival());

  // Collapsing while queued: it leaves the queue, which is pending no more.
  GetGame()->GetFloor(2)->GetElevatorArrival()->RemovePatient(rider);
  ASSERT_TRUE(Elevator(2)->AcceptPatient(rider));
  // Target and pending flag are set directly, which makes the ride due without a click on a
  // button.
  queue->mTargetFloor = 0;
  queue->mPending = true;
  rider->SetHealth(0.0f);
  // Only the floor where the patient boarded is updated. That floor still has it in its list, and
  // so notices that its health has run out while it is queued.
  GetGame()->GetFloor(2)->Update(0.0f);
  EXPECT_TRUE(queue->IsEmpty());
  // A pending flag left on an empty queue would go on blocking both riders and the nurse.
  EXPECT_FALSE(queue->mPending);
  EXPECT_EQ(rider->GetLifecycle(), kaPatient::kLifeFinished);
  EXPECT_EQ(rider->GetLayer(), GetGame()->GetFloor(2)->GetActorsLayer());
}

TEST_F(FloorSessionTest, ARiderNoArrivalPointTakesStaysQueuedAndIsDeletedOnce) {
  GetGame()->CreateFloors(2);
  // This ground floor has an elevator, type 8, but no arrival point of type 9, so a rider sent
  // here has nowhere to stand.
  ASSERT_TRUE(GetGame()->GetFloor(0)->LoadWorldInfoFromBuffer(
      "<WorldInfo><nodePos>0 10 10</nodePos><actionDropArea>1 8</actionDropArea>"
      "<actionLinkCount>1 1</actionLinkCount></WorldInfo>"));
  ASSERT_TRUE(GetGame()->GetFloor(1)->LoadWorldInfoFromBuffer(kRideFloor));
  GetGame()->GetFloor(0)->ClassifyActionPoints();
  GetGame()->GetFloor(1)->ClassifyActionPoints();
  kaPatient* rider = Standing(1);
  ASSERT_TRUE(Elevator(1)->AcceptPatient(rider));
  StepFloors(0.0f);
  kaElevatorQueue* queue = GetGame()->GetElevatorQueue();
  EXPECT_TRUE(queue->Contains(rider));
  // The ride stays due: it steps out once there is a place to stand.
  EXPECT_TRUE(queue->mPending);
  // It also stays in the list of the floor it left, so the floor and the queue both know it when
  // the session ends.
  EXPECT_TRUE(Listed(1, rider));
  // The session goes with the rider still queued: the floors leave it to the
  // queue, which deletes it (ASan sees any second delete).
  DeleteGame();
}

TEST_F(FloorSessionTest, ThreeFloorsGiveThreeButtonsArmedAfterTheDrop) {
  MakeFloors(3);
  kaActionPointElevator* elevator = Elevator(0);
  hgeGUI* buttons = elevator->GetButtons();
  ASSERT_NE(buttons, nullptr);
  // The buttons are controls numbered from 1, one for each floor, so control 4 must not exist. The
  // cast goes from the GUI control to the drawable side of the same object, to read its position.
  auto* first = dynamic_cast<kaRenderable*>(buttons->GetCtrl(1));
  auto* third = dynamic_cast<kaRenderable*>(buttons->GetCtrl(3));
  ASSERT_TRUE(first && third);
  EXPECT_EQ(buttons->GetCtrl(4), nullptr);
  // y grows downwards, so button 1 lies below button 3.
  EXPECT_GT(first->GetY(), third->GetY());
  GetGame()->GoToFloor(0);
  ASSERT_TRUE(elevator->AcceptPatient(Standing(0)));
  // The drop itself does not arm the buttons. The elevator's next Update does.
  EXPECT_FALSE(elevator->AreButtonsArmed());
  elevator->Update(0.0f);
  EXPECT_TRUE(elevator->AreButtonsArmed());
  EXPECT_FALSE(GetGame()->GetElevatorQueue()->mPending);
}

TEST_F(FloorSessionTest, DoorsOpenOnceWhenSomeoneComesAndCloseOnceWhenAllLeave) {
  GetGame()->CreateFloors(1);
  kaLevel* floor = GetGame()->GetFloor(0);
  ASSERT_TRUE(floor->LoadWorldInfoFromBuffer(
      "<WorldInfo><nodePos>0 700 300</nodePos><actionDropArea>0 11</actionDropArea>"
      "<actionDropArea>1 5</actionDropArea><actionPos>1 200 400</actionPos>"
      "<actionDropArea>2 8</actionDropArea><actionPos>2 700 260</actionPos>"
      "<actionNode>2 0</actionNode><actionNode>0 0</actionNode></WorldInfo>"));
  floor->ClassifyActionPoints();
  const std::wstring open = L"Media\\Audio\\HospitalDoorOpen.ogg";
  const std::wstring close = L"Media\\Audio\\HospitalDoorClose.ogg";
  auto* door = dynamic_cast<kaActionPointGlassDoor*>(floor->GetGlassDoor());
  ASSERT_NE(door, nullptr);
  kaPatient* patient = Standing(0);
  const float nearX = door->GetX(), nearY = door->GetY();

  // A patient standing near is no reason; one walking is.
  patient->SetPosition(nearX, nearY);
  floor->Update(0.0f);
  EXPECT_EQ(sound_->Count(open), 0);
  // Walking in (a walk that does not advance at dt 0).
  patient->SetLifecycle(kaPatient::kLifeWalkingIn);
  // The patient now counts as walking, with a goal 900 away, but at time zero it stays right at
  // the door.
  patient->SetMovement(std::make_unique<kaMovementLinear>(nearX + 900.0f, nearY, 1.0f));
  floor->Update(0.0f);
  // The second update finds the door already open and must not play the sound again.
  floor->Update(0.0f);
  EXPECT_EQ(sound_->Count(open), 1);
  EXPECT_FALSE(door->IsShut());
  // Still walking, but 500 away is out of the door's reach, so the door shuts.
  patient->SetPosition(nearX + 500.0f, nearY);
  floor->Update(0.0f);
  floor->Update(0.0f);
  EXPECT_EQ(sound_->Count(close), 1);
  EXPECT_TRUE(door->IsShut());

  // The elevator opens for the nurse too.
  kaNurse* nurse = floor->CreateNurse();
  GetNursePath()->SetSession(GetGame(), nurse);
  // She starts at the nurse node of point 0, and in this layout that is node 0, the same one the
  // elevator uses.
  EXPECT_TRUE(floor->IsNurseNearElevator());
  floor->Update(0.0f);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\ElevatorOpen.ogg"), 1);
  EXPECT_FALSE(Elevator(0)->IsShut());
  nurse->SetPosition(100.0f, 100.0f);
  floor->Update(0.0f);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\ElevatorClose.ogg"), 1);
}

TEST_F(FloorSessionTest, RainBringsSplashesAndOverlays) {
  MakeFloors(1);
  kaLevel* floor = GetGame()->GetFloor(0);
  GetGame()->SetWeather(kaGame::kWeatherRain);
  floor->SetRainSplashes();
  kaPyroParticles* splashes = floor->GetRainSplashes();
  ASSERT_NE(splashes, nullptr);
  EXPECT_EQ(splashes->GetLayer(), floor->GetActorsLayer());
  // A second call in the same weather must keep the running splashes and not start new ones.
  floor->SetRainSplashes();
  EXPECT_EQ(floor->GetRainSplashes(), splashes);
  floor->Update(0.1f);
  GetGame()->SetWeather(kaGame::kWeatherClear);
  // The weather change alone removes nothing. This call compares the splashes with the weather and
  // drops them.
  floor->SetRainSplashes();
  EXPECT_EQ(floor->GetRainSplashes(), nullptr);
  // Spawned in the rain, a patient carries the rain overlay.
  GetGame()->SetWeather(kaGame::kWeatherRain);
  kaPatient* patient = nullptr;
  // SpawnPatient may return null, so it is tried up to 50 times.
  for (int tries = 0; tries < 50 && !patient; ++tries) patient = floor->SpawnPatient();
  ASSERT_NE(patient, nullptr);
  EXPECT_NE(patient->GetRainState(), kaPatient::kRainNone);
}

TEST_F(FloorSessionTest, AReplacedPointLeavesEverythingThatReferredToIt) {
  MakeFloors(1);
  kaLevel* floor = GetGame()->GetFloor(0);
  ASSERT_TRUE(floor->AddActionPoint(FloorTestPoint::Make(2, 7, 1, 100, 100, 200, 200)));
  floor->ClassifyActionPoints();
  kaActionPoint* old = floor->GetActionPoint(7);
  ASSERT_EQ(floor->GetChair(), old);
  old->SetNurseNode(1);
  ASSERT_TRUE(old->AddCheckBox(0.0f, 0.0f));
  // By now the old point is known as the chair, holds a check box and is queued for the nurse. The
  // press below also makes it the pressed object. Replacing it has to undo each of these.
  GetNursePath()->AddTarget(old, 0);
  floor->MouseDown(150.0f, 150.0f);
  ASSERT_EQ(floor->GetPressed(), old);

  auto replacement = FloorTestPoint::Make(3, 7, 1, 100, 100, 200, 200);
  kaActionPoint* fresh = replacement.get();
  // The floor takes over the new point through the released pointer but does not delete the old
  // one, which goes back to the caller. The test deletes it further down.
  floor->ReplaceActionPoint(7, replacement.release());
  EXPECT_EQ(floor->GetActionPoint(7), fresh);
  // The replacement is of type 3, so the floor has no chair any more. The roles are renewed
  // without another call to ClassifyActionPoints.
  EXPECT_EQ(floor->GetChair(), nullptr);
  EXPECT_EQ(floor->GetPressed(), nullptr);
  EXPECT_EQ(old->GetLayer(), nullptr);
  EXPECT_EQ(fresh->GetLayer(), floor->GetActorsLayer());
  const auto& children = floor->GetActorsLayer()->GetChildren();
  EXPECT_EQ(std::count(children.begin(), children.end(), old), 0);
  const auto& updates = floor->GetUpdateList();
  EXPECT_EQ(std::count(updates.begin(), updates.end(), old), 0);
  EXPECT_EQ(updates.back(), fresh);
  EXPECT_TRUE(GetNursePath()->GetQueue().empty());
  delete old;
  // Nothing left points at it (ASan).
  StepFloors(0.05f);
  // A press on the same spot, a right release and a drawn frame go through the paths where a
  // leftover pointer to the deleted point would be used.
  floor->MouseDown(150.0f, 150.0f);
  floor->MouseUp(150.0f, 150.0f, kaLevel::kRightButton);
  Frame([&] { floor->Render(); });
}

TEST_F(FloorSessionTest, ClearingBoughtMachinesLeavesEmptyPlacesOfTheRightKind) {
  MakeFloors(1, "<WorldInfo><actionDropArea>1 1</actionDropArea><actionPos>1 100 100</actionPos>"
                "<actionDropArea>2 3</actionDropArea><actionDropArea>3 13</actionDropArea>"
                "<actionDropArea>4 2</actionDropArea><actionFixedID>5 3</actionFixedID>"
                "</WorldInfo>");
  kaLevel* floor = GetGame()->GetFloor(0);
  ASSERT_TRUE(floor->GetActionPoint(1)->IsPurchasable());
  ASSERT_TRUE(floor->GetActionPoint(3)->IsPurchasable());
  // Read before the clearing, because afterwards id 1 belongs to a different object.
  const float bedX = floor->GetActionPoint(1)->GetX();
  kaActionPoint* plant = floor->GetActionPoint(3);
  floor->ClearBoughtMachines();
  auto* bedPlace = dynamic_cast<kaActionPointEmpty*>(floor->GetActionPoint(1));
  auto* machinePlace = dynamic_cast<kaActionPointEmpty*>(floor->GetActionPoint(2));
  ASSERT_TRUE(bedPlace && machinePlace);
  // The kind of place follows what stood there: type 1 leaves a place for beds only, type 3 one
  // for any machine.
  EXPECT_EQ(bedPlace->GetSlotKind(), kaActionPointEmpty::kBedOnly);
  EXPECT_EQ(machinePlace->GetSlotKind(), kaActionPointEmpty::kAnyMachine);
  EXPECT_FALSE(bedPlace->IsVisible());
  // Each type is drawn with its own offset, so the plain x of the bed and of its place may differ.
  // With the offsets taken off, both must give the same spot.
  EXPECT_FLOAT_EQ(bedPlace->GetX() - bedPlace->GetFloorOffsetX(),
                  bedX - GetActionPointCatalogue()->GetPrototype(1)->GetFloorOffsetX());
  EXPECT_EQ(bedPlace->GetLayer(), floor->GetActorsLayer());
  // A comfort item is only hidden; the chair and a hidden machine stay.
  EXPECT_EQ(floor->GetActionPoint(3), plant);
  EXPECT_FALSE(plant->IsVisible());
  EXPECT_EQ(floor->GetActionPoint(4)->GetType(), 2);
  // Of type 3 like point 2, but set by actionFixedID and not by actionDropArea, so it is not
  // cleared.
  EXPECT_EQ(floor->GetActionPoint(5)->GetType(), 3);
  // One child for each of the five ids: the new places took the old points' positions in the layer
  // and were not added beside them.
  EXPECT_EQ(floor->GetActorsLayer()->GetChildren().size(), 5u);
}

TEST_F(FloorSessionTest, TreatedPatientsBringCoffeeFromTheThirdHospitalOn) {
  kaGame* game = GetGame();
  struct Row {
    // The hospital index counts from 0, so 2 is the third hospital.
    int hospital, mode, difficulty;
    float slider;
    int perCoffee;  // 0: never
  };
  // In the campaign the slider values 0, 0.5 and 1 give a coffee after 10, 6 and 2 treated
  // patients, which fits 10 - 8 * slider. Endless mode at difficulty 2 needs 3, where the same
  // slider value of 0 would need 10 in the campaign.
  const Row rows[] = {{1, kaGame::kModeCampaign, 0, 0.5f, 0}, {2, kaGame::kModeCampaign, 0, 0.5f, 6},
                      {2, kaGame::kModeCampaign, 0, 0.0f, 10}, {3, kaGame::kModeCampaign, 0, 1.0f, 2},
                      {2, kaGame::kModeEndless, 2, 0.0f, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.hospital) + " " + std::to_string(row.perCoffee));
    game->SetHospitalIndex(row.hospital);
    game->SetMode(row.mode);
    game->SetEndlessDifficulty(row.difficulty);
    game->SetCoffeeSlider(row.slider);
    game->SetCoffeeCounter(0);
    // New floors for each row, so that a coffee from the row before is not still in the pharmacy.
    MakeFloors(1, "<WorldInfo><actionDropArea>0 11</actionDropArea></WorldInfo>");
    auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(game->GetFloor(0)->GetPharmacy());
    ASSERT_NE(pharmacy, nullptr);
    for (int treated = 1; treated <= 12; ++treated) {
      game->AdvanceRecipeCounter();
      const bool coffee = pharmacy->HoldsKind(kaCarriable::kCoffee);
      // For a row with 6, patients 1 to 5 must bring nothing and the sixth a coffee. Patients 7 to
      // 12 are not checked, since the first coffee may still be there.
      if (row.perCoffee == 0 || treated < row.perCoffee) {
        EXPECT_FALSE(coffee) << treated;
      } else if (treated == row.perCoffee) {
        EXPECT_TRUE(coffee);
        EXPECT_EQ(game->GetCoffeeCounter(), 0);
      }
    }
  }
  // Puts the mode back, as the last row leaves the game in endless mode.
  game->SetMode(kaGame::kModeCampaign);
}

TEST_F(FloorSessionTest, EveryFloorsPointsUseTheGroundFloorsPharmacy) {
  GetGame()->CreateFloors(3);
  const char* layouts[] = {"<WorldInfo><actionDropArea>0 11</actionDropArea></WorldInfo>",
                           "<WorldInfo><actionDropArea>0 32</actionDropArea></WorldInfo>",
                           "<WorldInfo></WorldInfo>"};
  UserPoint* users[3];
  for (int i = 0; i < 3; ++i) {
    kaLevel* floor = GetGame()->GetFloor(i);
    ASSERT_TRUE(floor->LoadWorldInfoFromBuffer(layouts[i]));
    auto user = MakeUser(5);
    users[i] = user.get();
    floor->AddActionPoint(std::move(user));
    floor->ClassifyActionPoints();
  }
  kaActionPoint* ground = GetGame()->GetFloor(0)->GetPharmacy();
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(GetGame()->GetFloor(1)->GetPharmacy()->GetType(), 32);
  // Floor 1 has a counter of its own, type 32, and floor 2 has none, yet the points of both are
  // linked to the counter on floor 0.
  for (UserPoint* user : users) EXPECT_EQ(user->linked, ground);
  // The pictures change the counter of the floor, none without one.
  kaTextureEntry* picture = GetTextureManager()->GetTexture(L"Media\\Textures\\balloon.dds");
  GetGame()->GetFloor(1)->SetPharmacyPicture(picture);
  EXPECT_EQ(GetGame()->GetFloor(1)->GetPharmacy()->GetTextureEntry(), picture);
  // Floor 2 has no counter, so both calls must return without touching one.
  GetGame()->GetFloor(2)->SetPharmacyPicture(picture);
  GetGame()->GetFloor(2)->SetPharmacySign(picture);

  // The ground floor's counter is replaced by a place: every user lets go.
  auto place = GetActionPointCatalogue()->GetPrototype(0)->Clone(0);
  // Replacing the counter on floor 0 has to reach the points on floors 1 and 2 as well. The old
  // counter is deleted right after, and a link left behind would point to freed memory.
  GetGame()->GetFloor(0)->ReplaceActionPoint(0, place.release());
  delete ground;
  for (UserPoint* user : users) EXPECT_EQ(user->linked, nullptr);
  // A point put in later gets the (now missing) ground pharmacy too.
  auto extra = MakeUser(8);
  UserPoint* replaced = extra.get();
  GetGame()->GetFloor(2)->AddActionPoint(std::move(extra));
  auto late = MakeUser(8);
  UserPoint* lateUser = late.get();
  GetGame()->GetFloor(2)->ReplaceActionPoint(8, late.release());
  // Null is also the starting value, so the call count is what proves that the new point was
  // linked at all.
  EXPECT_GE(lateUser->links, 1);
  EXPECT_EQ(lateUser->linked, nullptr);
  // The replaced point belongs to the test again, as the old counter did.
  delete replaced;
}

}  // namespace
