// The patient's road on a small floor: walking in and sitting, finishing,
// collapsing (also while dragged), being taken away, a child back with its
// mother, a mother at the bay, the way out through the elevator, and walks
// to nodes no path reaches. Run under ASan, these catch the use of patients
// that are gone.
#include <gtest/gtest.h>

#include <string>

#include "FloorTestUtil.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"

namespace {

// Ground floor: start S and chair C from the tuning; 2 a machine, 3 the
// elevator, 4 the ambulance bay, 5 a node nothing links to.
std::string GroundLayout() {
  const std::string s = std::to_string(FloorFixture::StartNode());
  const std::string c = std::to_string(FloorFixture::ChairNode());
  return "<WorldInfo>"
         "<nodePos>" + s + " 400 560</nodePos><nodePos>" + c + " 200 450</nodePos>"
         "<nodePos>2 500 400</nodePos><nodePos>3 700 300</nodePos>"
         "<nodePos>4 100 560</nodePos><nodePos>5 50 50</nodePos>"
         "<connectsTo>" + s + " " + c + " 1</connectsTo><connectsTo>" + c + " " + s + " 1</connectsTo>"
         "<connectsTo>" + c + " 2 1</connectsTo><connectsTo>2 " + c + " 1</connectsTo>"
         "<connectsTo>2 3 1</connectsTo><connectsTo>3 2 1</connectsTo>"
         "<connectsTo>" + s + " 4 1</connectsTo><connectsTo>4 " + s + " 1</connectsTo>"
         "</WorldInfo>";
}

// Upper floor: 0 the elevator, 1 a machine.
const char kUpperLayout[] =
    "<WorldInfo><nodePos>0 700 300</nodePos><nodePos>1 300 400</nodePos>"
    "<connectsTo>0 1 1</connectsTo><connectsTo>1 0 1</connectsTo></WorldInfo>";

class FloorLifecycleTest : public FloorFixture {
 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    kaGame* game = GetGame();
    game->CreateFloors(2);
    ground_ = game->GetFloor(0);
    upper_ = game->GetFloor(1);
    ASSERT_TRUE(ground_->LoadWorldInfoFromBuffer(GroundLayout().c_str()));
    chair_ = Add(ground_, FloorTestPoint::Make(2, 1, 2, 170, 420, 230, 480), ChairNode());
    outside_ = Add(ground_, FloorTestPoint::Make(6, 2, 4, 380, 540, 420, 580), StartNode());
    machine_ = Add(ground_, FloorTestPoint::Make(3, 3, 1, 470, 370, 530, 430), 2);
    Add(ground_, FloorTestPoint::Make(8, 5, 1, 680, 280, 720, 320), -1)->SetNurseNode(3);
    bay_ = Add(ground_, FloorTestPoint::Make(12, 4, 1, 80, 540, 120, 580), 4);
    lonely_ = Add(ground_, FloorTestPoint::Make(3, 6, 1, 30, 30, 70, 70), 5);
    ASSERT_TRUE(upper_->LoadWorldInfoFromBuffer(kUpperLayout));
    Add(upper_, FloorTestPoint::Make(8, 1, 1, 680, 280, 720, 320), -1)->SetNurseNode(0);
    upperMachine_ = Add(upper_, FloorTestPoint::Make(3, 2, 1, 270, 370, 330, 430), 1);
    // A point of the catalogue, which waits for no mother.
    ASSERT_TRUE(ground_->AddActionPoint(GetActionPointCatalogue()->GetPrototype(13)->Clone(7)));
    ground_->ClassifyActionPoints();
    upper_->ClassifyActionPoints();
  }

  static FloorTestPoint* Add(kaLevel* floor, std::unique_ptr<FloorTestPoint> point,
                             int patientNode) {
    FloorTestPoint* raw = point.get();
    raw->SetPatientNode(patientNode);
    EXPECT_TRUE(floor->AddActionPoint(std::move(point)));
    return raw;
  }

  static bool Listed(kaLevel* floor, kaPatient* patient) {
    for (kaPatient* p : floor->GetPatientList()) {
      if (p == patient) return true;
    }
    return false;
  }

  // A patient of the pack seated in point on floor.
  kaPatient* Seat(kaLevel* floor, FloorTestPoint* point, std::vector<int> machines) {
    kaPatient* patient = MakePatient(machines);
    EXPECT_NE(patient, nullptr);
    floor->AddPatient(patient);
    EXPECT_TRUE(point->AcceptPatient(patient));
    return patient;
  }

  kaLevel* ground_ = nullptr;
  kaLevel* upper_ = nullptr;
  FloorTestPoint* chair_ = nullptr;
  FloorTestPoint* outside_ = nullptr;
  FloorTestPoint* machine_ = nullptr;
  FloorTestPoint* bay_ = nullptr;
  FloorTestPoint* lonely_ = nullptr;
  FloorTestPoint* upperMachine_ = nullptr;
};

TEST_F(FloorLifecycleTest, SpawnedPatientsWalkInToTheChairThenOutside) {
  std::vector<kaPatient*> spawned;
  for (int i = 0; i < 3; ++i) {
    kaPatient* patient = nullptr;
    // Some draws are ambulance deliveries, which make nobody here.
    for (int tries = 0; tries < 50 && !patient; ++tries) patient = ground_->SpawnPatient();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeWalkingIn);
    EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureStanding);
    EXPECT_EQ(patient->GetLayer(), ground_->GetActorsLayer());
    spawned.push_back(patient);
    ASSERT_TRUE(StepUntil([&] { return patient->GetLifecycle() == kaPatient::kLifeInHospital; }));
  }
  // Two chairs, then the outside place.
  EXPECT_EQ(spawned[0]->GetCurrentActionPoint(), chair_);
  EXPECT_EQ(spawned[1]->GetCurrentActionPoint(), chair_);
  EXPECT_EQ(spawned[2]->GetCurrentActionPoint(), outside_);
  EXPECT_EQ(spawned[0]->GetWalkNode(), ChairNode());
  EXPECT_EQ(ground_->GetPatientList().size(), 3u);
  EXPECT_EQ(GetHUD()->treatedCount, 0);
}

// One row per way out of the hospital.
struct OutRow {
  const char* name;
  float health;
  bool takenAway;  // a vehicle point set lifecycle 3
  std::vector<int> machines;
  int treated, left;
  bool pays;
};

TEST_F(FloorLifecycleTest, WaysOutCountPayAndDeleteOnce) {
  const OutRow rows[] = {
      // A finished patient pays by itself when its result shows.
      {"finished", 80.0f, false, {0}, 1, 0, true},
      {"collapsed", 0.0f, false, {3, 0}, 0, 1, false},
      {"taken away alive with its plan unfinished", 60.0f, true, {3, 0}, 0, 0, true},
      {"taken away with its plan finished", 60.0f, true, {0}, 0, 0, false},
      {"taken away dead", 0.0f, true, {3, 0}, 0, 0, false},
  };
  for (const OutRow& row : rows) {
    SCOPED_TRACE(row.name);
    GetHUD()->Reset();
    GetGame()->SetCoffeeCounter(5);
    kaPatient* patient = Seat(ground_, machine_, row.machines);
    patient->AddBill(40.0f);
    patient->SetHealth(row.health);
    const int number = patient->GetNumber();
    machine_->gone.clear();
    if (row.takenAway) {
      // As a vehicle point does on taking it.
      machine_->RemovePatient(patient);
      patient->SetLifecycle(kaPatient::kLifeHandedOver);
    }
    ground_->Update(0.0f);
    if (!row.takenAway) {
      EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeFinished);
      EXPECT_EQ(patient->GetCurrentActionPoint(), nullptr);
      EXPECT_EQ(machine_->GetPatientCount(), 0);
      EXPECT_EQ(patient->GetLayer(), ground_->GetActorsLayer());
      if (row.health <= 0.0f) {
        EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureCollapsed);
        EXPECT_FLOAT_EQ(patient->GetLyingTimer(), 1.0f);
        EXPECT_EQ(GetGame()->GetCoffeeCounter(), 0);
      } else {
        EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureWalkingOut);
      }
      // Out to the start node on the ground floor, then gone.
      ASSERT_TRUE(StepUntil([&] { return !Listed(ground_, patient); }));
    } else {
      EXPECT_FALSE(Listed(ground_, patient));
    }
    EXPECT_EQ(GetHUD()->treatedCount, row.treated);
    EXPECT_EQ(GetHUD()->leftCount, row.left);
    EXPECT_EQ(GetHUD()->GetMoneyTarget() > 0.0f, row.pays);
    if (row.takenAway && row.pays) {
      EXPECT_EQ(GetGame()->GetCoffeeCounter(), 0);
    }
    EXPECT_NE(std::find(machine_->gone.begin(), machine_->gone.end(), number),
              machine_->gone.end());
    EXPECT_TRUE(ground_->GetPatientList().empty());
  }
}

TEST_F(FloorLifecycleTest, ACollapseWhileDraggedEndsTheDrag) {
  kaPatient* patient = Seat(ground_, machine_, {3, 0});
  ASSERT_TRUE(ground_->StartDrag(patient, patient->GetX(), patient->GetY()));
  EXPECT_EQ(ground_->GetPressed(), patient);
  EXPECT_EQ(ground_->GetDragSource(), machine_);
  ground_->MouseMove(210.0f, 450.0f);
  patient->SetHealth(0.0f);
  ground_->Update(0.0f);
  EXPECT_EQ(ground_->GetPressed(), nullptr);
  EXPECT_EQ(ground_->GetDragSource(), nullptr);
  EXPECT_EQ(ground_->GetHovered(), nullptr);
  EXPECT_FALSE(chair_->IsHighlighted());
  EXPECT_NE(GetMouse()->GetRequestedState(), kaMouse::kHolding);
  EXPECT_EQ(machine_->GetPatientCount(), 0);
  EXPECT_EQ(machine_->GetPickedSlot(), -1);
  EXPECT_EQ(patient->GetLayer(), ground_->GetActorsLayer());
  EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureCollapsed);
  EXPECT_EQ(GetHUD()->leftCount, 1);
  // It lies a second, then walks out and never counts as treated.
  ground_->Update(0.5f);
  EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeFinished);
  ASSERT_TRUE(StepUntil([&] { return ground_->GetPatientList().empty(); }));
  EXPECT_EQ(GetHUD()->treatedCount, 0);
}

TEST_F(FloorLifecycleTest, AFinishedChildGoesBackToItsMother) {
  kaCourseEntry course;
  course.startHealth = 100.0f;
  course.machines = {0};
  kaPatient* made = GetPatientFactory()->CreatePatientOfKind(kaPatient::kKindMother, course, true);
  auto* mum = dynamic_cast<kaPatientMum*>(made);
  ASSERT_NE(mum, nullptr);
  kaPatientChild* child = mum->GetChild();
  ASSERT_NE(child, nullptr);
  auto plan = std::make_unique<kaPatientCourse>();
  plan->mMachines = {3, 0};
  child->SetCourse(std::move(plan));
  ground_->AddPatient(mum);
  ASSERT_TRUE(chair_->AcceptPatient(mum));
  // The chair hands the child out; it is treated on its own.
  mum->HandOutChild();
  ground_->AddPatient(child);
  ASSERT_TRUE(machine_->AcceptPatient(child));
  ground_->Update(0.0f);
  EXPECT_TRUE(Listed(ground_, child));
  child->GetCourse()->mStep = 1;
  ground_->Update(0.0f);
  EXPECT_EQ(child->GetLifecycle(), kaPatient::kLifeFinished);
  EXPECT_EQ(GetHUD()->treatedCount, 1);
  // Back in her arms: off the floor's list, not deleted.
  ASSERT_TRUE(StepUntil([&] { return !Listed(ground_, child); }));
  EXPECT_TRUE(mum->HasChild());
  EXPECT_EQ(mum->GetChild(), child);
  EXPECT_EQ(child->GetLayer(), nullptr);
  // Then she leaves with it, and does not count again.
  ASSERT_TRUE(StepUntil([&] { return ground_->GetPatientList().empty(); }));
  EXPECT_EQ(GetHUD()->treatedCount, 1);
}

TEST_F(FloorLifecycleTest, AMotherWalksToTheVehicleThatTookHerChild) {
  for (bool handler : {true, false}) {
    SCOPED_TRACE(handler ? "the bay" : "a point that is no bay");
    kaCourseEntry course;
    course.startHealth = 100.0f;
    course.machines = {3, 0};
    auto* mum = dynamic_cast<kaPatientMum*>(
        GetPatientFactory()->CreatePatientOfKind(kaPatient::kKindMother, course, true));
    ASSERT_NE(mum, nullptr);
    kaPatientChild* child = mum->GetChild();
    ground_->AddPatient(mum);
    ASSERT_TRUE(chair_->AcceptPatient(mum));
    mum->HandOutChild();
    ground_->AddPatient(child);
    // The bay took the child away and sent her to its node; the child is
    // removed and deleted, which clears her link to it.
    child->SetLifecycle(kaPatient::kLifeHandedOver);
    ASSERT_TRUE(mum->SetExit(4, 0, handler ? 4 : 7));
    ground_->Update(0.0f);
    EXPECT_EQ(mum->GetChild(), nullptr);
    EXPECT_EQ(mum->GetLifecycle(), kaPatient::kLifeLeaving);
    bay_->mumArrivals = 0;
    ASSERT_TRUE(StepUntil([&] { return ground_->GetPatientList().empty(); }));
    EXPECT_EQ(bay_->mumArrivals, handler ? 1 : 0);
    EXPECT_EQ(GetHUD()->treatedCount, 0);
  }
}

TEST_F(FloorLifecycleTest, FromAnUpperFloorOutThroughTheElevator) {
  kaPatient* patient = Seat(upper_, upperMachine_, {0});
  upper_->Update(0.0f);
  EXPECT_TRUE(patient->IsFloorChangePending());
  EXPECT_EQ(patient->GetTargetFloor(), 0);
  EXPECT_EQ(patient->GetNodeAfterFloorChange(), StartNode());
  // Along floor 1 to its elevator, out at the ground floor's elevator node.
  ASSERT_TRUE(StepUntil([&] { return Listed(ground_, patient); }));
  EXPECT_EQ(patient->GetFloor(), 0);
  EXPECT_FALSE(patient->IsFloorChangePending());
  EXPECT_EQ(patient->GetLayer(), ground_->GetActorsLayer());
  StepFloors(0.0f);
  EXPECT_FALSE(Listed(upper_, patient));
  ASSERT_TRUE(StepUntil([&] { return ground_->GetPatientList().empty(); }));
  EXPECT_EQ(GetHUD()->treatedCount, 1);
}

TEST_F(FloorLifecycleTest, AWalkToANodeNoPathReachesEndsWhereItStarts) {
  const size_t nodes = ground_->GetWalkNodes().size();
  // From an island node, and from a node the graph lacks.
  for (int from : {5, 42}) {
    SCOPED_TRACE(from);
    kaPatient* patient = Seat(ground_, lonely_, {0});
    patient->SetWalkNode(from);
    const float x = patient->GetX(), y = patient->GetY();
    ground_->Update(0.0f);
    EXPECT_TRUE(patient->GetWalkPath().empty());
    if (from == 42) {
      EXPECT_FLOAT_EQ(patient->GetX(), x);
      EXPECT_FLOAT_EQ(patient->GetY(), y);
    }
    ASSERT_TRUE(StepUntil([&] { return ground_->GetPatientList().empty(); }));
    EXPECT_EQ(ground_->GetWalkNodes().size(), nodes);
  }
  // A floor without an elevator sends a patient bound elsewhere nowhere.
  kaPatient* patient = MakePatient({0});
  kaLevel alone;
  ASSERT_TRUE(alone.LoadWorldInfoFromBuffer(kUpperLayout));
  alone.SetFloorIndex(3);
  alone.AddPatient(patient);
  alone.MovePatientToNode(patient, 1, 0, 0);
  EXPECT_TRUE(patient->GetWalkPath().empty());
  EXPECT_TRUE(patient->IsFloorChangePending());
}

TEST_F(FloorLifecycleTest, ResetRemovesEveryPatient) {
  Seat(ground_, chair_, {3, 0});
  Seat(ground_, machine_, {3, 0});
  kaPatient* walker = MakePatient();
  ground_->AddPatient(walker);
  ground_->MovePatientToNode(walker, StartNode(), 2, 0);
  walker->SetLifecycle(kaPatient::kLifeWalkingIn);
  ground_->Reset();
  EXPECT_TRUE(ground_->GetPatientList().empty());
  EXPECT_EQ(chair_->GetPatientCount(), 0);
  EXPECT_EQ(machine_->GetPatientCount(), 0);
  EXPECT_EQ(ground_->GetPressed(), nullptr);
}

}  // namespace
