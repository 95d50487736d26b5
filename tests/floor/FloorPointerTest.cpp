// The floor's pointer input: picking patients up, drops over overlapping
// points, the nurse's orders, the right button, cancelled and started drags,
// and the shift of a wide screen.
#include <gtest/gtest.h>

#include "FloorTestUtil.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"

namespace {

// The fixture keeps one floor with two large points sharing one area and two tiny hidden ones, and
// a patient standing at (400, 450) that can be pressed at (hitX_, hitY_). The tests call the
// floor's MouseDown, MouseMove and MouseUp directly, so the coordinates they pass are screen
// coordinates. At the normal width these equal floor coordinates in x.
class FloorPointerTest : public FloorFixture {
 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    GetGame()->CreateFloors(1);
    floor_ = GetGame()->GetFloor(0);
    ASSERT_TRUE(floor_->LoadWorldInfoFromBuffer(
        "<WorldInfo><nodePos>1 600 500</nodePos><nodePos>2 650 500</nodePos></WorldInfo>"));
    // A in front of B, both over the same area; C and D tiny, behind them,
    // at the patient's held and standing bases (placed per test).
    a_ = Add(FloorTestPoint::Make(3, 1, 2, 300, 150, 500, 250), 210.0f);
    // A and B have the same hit rectangle, x 300 to 500 and y 150 to 250, so only their depth
    // decides between them. The larger y is in front: A at 210 comes before B at 205, and C and D
    // at 100 and 99 lie behind both.
    b_ = Add(FloorTestPoint::Make(2, 2, 2, 300, 150, 500, 250), 205.0f);
    c_ = Add(FloorTestPoint::Make(4, 3, 1, 0, 0, 1, 1), 100.0f);
    d_ = Add(FloorTestPoint::Make(5, 4, 1, 0, 0, 1, 1), 99.0f);
    c_->SetVisible(false);
    d_->SetVisible(false);
    // The points have to be on the floor before this call, which sorts them into roles such as
    // chair or elevator.
    floor_->ClassifyActionPoints();
    patient_ = MakePatient();
    ASSERT_NE(patient_, nullptr);
    floor_->AddPatient(patient_);
    patient_->SetPosition(400.0f, 450.0f);
    patient_->SetLayer(floor_->GetActorsLayer());
    // A zero-length update settles the patient at its new position before FindHit searches for a
    // pixel that can be pressed.
    patient_->Update(0.0f);
    ASSERT_TRUE(FindHit(patient_, hitX_, hitY_));
  }
  void TearDown() override {
    // One test widens the screen, and the width would otherwise carry over into the next test. It
    // is put back before the base TearDown runs.
    hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    FloorFixture::TearDown();
  }

  // Hands the point to the floor and returns a plain pointer that stays usable while the floor
  // owns it. Only y differs between points, to set their depth. The hit rectangle given to Make is
  // in floor coordinates and does not follow the position: a point at x 400 can be clicked at x
  // 650.
  FloorTestPoint* Add(std::unique_ptr<FloorTestPoint> point, float y) {
    FloorTestPoint* raw = point.get();
    raw->SetPosition(400.0f, y);
    EXPECT_TRUE(floor_->AddActionPoint(std::move(point)));
    return raw;
  }

  // C and D under the patient's held and standing bases where it hangs now.
  void PlaceBasePoints() {
    // Call this only after the patient has been picked up, since the bases are read from where it
    // hangs at that moment. Each point gets a square of 4 by 4 around its base, small enough that
    // nothing else hits it by chance.
    float x = 0.0f, y = 0.0f;
    patient_->GetHeldBase(x, y);
    c_->SetHitRect(x - 2, y - 2, x + 2, y + 2);
    patient_->GetStandingBase(x, y);
    d_->SetHitRect(x - 2, y - 2, x + 2, y + 2);
  }

  // Seats the patient in point and lets it get there.
  void SeatIn(FloorTestPoint* point) {
    ASSERT_TRUE(point->AcceptPatient(patient_));
    // At most 100 steps of 0.05, five seconds of walking. The press point is searched again
    // afterwards because the patient has moved away from the old one.
    for (int i = 0; i < 100 && patient_->IsMoving(); ++i) patient_->Update(0.05f);
    ASSERT_TRUE(FindHit(patient_, hitX_, hitY_));
  }

  kaLevel* floor_ = nullptr;
  FloorTestPoint *a_ = nullptr, *b_ = nullptr, *c_ = nullptr, *d_ = nullptr;
  kaPatient* patient_ = nullptr;
  float hitX_ = 0.0f, hitY_ = 0.0f;
};

// A patient taken from the floor is dropped with the pointer at (x, y).
struct DropRow {
  const char* name;
  float x, y;
  // A refusing point is asked and says no, while one that takes no drops is set so through
  // SetAcceptsDrops. Both must let the point behind have its turn.
  bool aRefuses, aTakesNoDrops, bRefuses, cShown, dShown, tutorialOnlyChairs;
  int winner;  // point id, 0 none
};

TEST_F(FloorPointerTest, DropsGoToTheFrontMostPointThatTakesThePatient) {
  const DropRow rows[] = {
      {"front point takes it", 400, 200, false, false, false, false, false, false, 1},
      {"front refuses, the one behind takes it", 400, 200, true, false, false, false, false, false,
       2},
      {"front takes no drops", 400, 200, false, true, false, false, false, false, 2},
      {"tutorial allows only chairs", 400, 200, false, false, false, false, false, true, 2},
      {"both refuse, the held base is over a third", 400, 200, true, false, true, true, false,
       false, 3},
      {"only the held base hits", 700, 40, false, false, false, true, false, false, 3},
      {"only the standing base hits", 700, 40, false, false, false, false, true, false, 4},
      {"nobody there", 700, 40, false, false, false, false, false, false, 0},
  };
  bool first = true;
  for (const DropRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The framework has already run SetUp for the first row and will run TearDown after the last.
    // In between, each row rebuilds the floor by hand, so that no patient, tutorial step or
    // refusal is left over from the row before.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    a_->refuse = row.aRefuses;
    b_->refuse = row.bRefuses;
    a_->SetAcceptsDrops(!row.aTakesNoDrops);
    c_->SetVisible(row.cShown);
    d_->SetVisible(row.dShown);
    // Under this step only the chair may take the patient. B is of type 2, the chair, and A is
    // not, so B wins although A is in front.
    if (row.tutorialOnlyChairs) GetTutorial()->SetStep(11302);

    floor_->MouseDown(hitX_, hitY_);
    ASSERT_EQ(floor_->GetPressed(), patient_);
    // The bases are marked while the patient hangs at the press point, and no MouseMove follows.
    // The release at (700, 40) is therefore far from every point, and only a base can find C or D.
    PlaceBasePoints();
    EXPECT_EQ(patient_->GetLayer(), floor_->GetLayers().GetLayer(kaLevel::kDragLayer));
    EXPECT_EQ(GetMouse()->GetRequestedState(), kaMouse::kHolding);
    floor_->MouseUp(row.x, row.y, kaLevel::kLeftButton);

    EXPECT_EQ(floor_->GetPressed(), nullptr);
    EXPECT_NE(GetMouse()->GetRequestedState(), kaMouse::kHolding);
    kaActionPoint* holder = patient_->GetCurrentActionPoint();
    EXPECT_EQ(holder ? holder->GetId() : 0, row.winner);
    if (row.tutorialOnlyChairs) {
      // A was not even asked: the tutorial's rule is applied before a point is offered the
      // patient, not after it has accepted.
      EXPECT_EQ(a_->offered, 0);
      EXPECT_EQ(GetTutorial()->GetLastDropPoint(), b_);
    }
    if (row.winner == 0) {
      // Back where it was picked up, among the actors again.
      ASSERT_NE(patient_->GetMovement(), nullptr);
      // The patient is given a movement back instead of being put there at once, so the test looks
      // at the destination and not at the position.
      EXPECT_FLOAT_EQ(patient_->GetMovement()->GetDestinationX(), 400.0f);
      EXPECT_FLOAT_EQ(patient_->GetMovement()->GetDestinationY(), 450.0f);
      EXPECT_EQ(patient_->GetLayer(), floor_->GetActorsLayer());
    }
  }
}

TEST_F(FloorPointerTest, HoverHighlightsThePointUnderTheDraggedPatient) {
  floor_->MouseDown(hitX_, hitY_);
  // (400, 200) lies inside both A and B, yet only the front one may light up.
  floor_->MouseMove(400.0f, 200.0f);
  EXPECT_EQ(floor_->GetHovered(), a_);
  EXPECT_TRUE(a_->IsHighlighted());
  EXPECT_FALSE(b_->IsHighlighted());
  floor_->MouseMove(700.0f, 40.0f);
  EXPECT_FALSE(a_->IsHighlighted());
  // The bases still stand over C and D, which are hidden.
  EXPECT_EQ(floor_->GetHovered(), nullptr);
  EXPECT_FLOAT_EQ(floor_->GetPointerX(), 700.0f);
}

TEST_F(FloorPointerTest, APatientDroppedOnItsOwnPointGoesBackToItsSlot) {
  // Without B, A is the only visible point over this area, so no other point can take the patient.
  b_->SetVisible(false);
  SeatIn(a_);
  floor_->MouseDown(hitX_, hitY_);
  ASSERT_EQ(floor_->GetPressed(), patient_);
  EXPECT_EQ(floor_->GetDragSource(), a_);
  // While the patient is held, its point remembers the slot it came from. -1 means that none is
  // picked.
  EXPECT_EQ(a_->GetPickedSlot(), 0);
  // Drops the sounds made by seating and picking up, so that the count below covers the release
  // alone.
  sound_->played.clear();
  floor_->MouseUp(hitX_, hitY_, kaLevel::kLeftButton);
  EXPECT_EQ(a_->GetPatient(0), patient_);
  EXPECT_EQ(a_->GetPickedSlot(), -1);
  EXPECT_EQ(patient_->GetCurrentActionPoint(), a_);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\MenuWindowFlyIn.ogg"), 1);
  EXPECT_EQ(floor_->GetDragSource(), nullptr);
}

TEST_F(FloorPointerTest, APressWhileAPatientIsHeldReturnsItFirst) {
  b_->SetVisible(false);
  SeatIn(a_);
  floor_->MouseDown(hitX_, hitY_);
  ASSERT_EQ(floor_->GetPressed(), patient_);
  // Its release never came; the next press lands on nothing.
  floor_->MouseDown(700.0f, 40.0f);
  EXPECT_EQ(floor_->GetPressed(), nullptr);
  EXPECT_EQ(a_->GetPatient(0), patient_);
  EXPECT_EQ(a_->GetPickedSlot(), -1);
  // A seated patient is in no layer of the floor, unlike one standing among the actors.
  EXPECT_EQ(patient_->GetLayer(), nullptr);
  // The same from the floor: back among the actors.
  a_->RemovePatient(patient_);
  patient_->SetPosition(400.0f, 450.0f);
  patient_->SetLayer(floor_->GetActorsLayer());
  patient_->Update(0.0f);
  ASSERT_TRUE(FindHit(patient_, hitX_, hitY_));
  floor_->MouseDown(hitX_, hitY_);
  ASSERT_EQ(floor_->GetPressed(), patient_);
  // This one press does two things: it returns the held patient and then, finding it at the same
  // spot, picks it up again. That is why it ends up pressed and in the drag layer.
  floor_->MouseDown(hitX_, hitY_);
  EXPECT_EQ(floor_->GetPressed(), patient_);
  EXPECT_EQ(patient_->GetLayer(), floor_->GetLayers().GetLayer(kaLevel::kDragLayer));
  floor_->CancelDrag();
  EXPECT_EQ(patient_->GetLayer(), floor_->GetActorsLayer());
}

TEST_F(FloorPointerTest, AChildDroppedNowhereGoesBackToItsMotherOnTheChair) {
  auto chair = GetActionPointCatalogue()->GetPrototype(2)->Clone(9);
  ASSERT_TRUE(chair->SetLinkCount(2));
  chair->SetVisible(true);
  chair->SetPosition(600.0f, 480.0f);
  kaActionPoint* seat = chair.get();
  ASSERT_TRUE(floor_->AddActionPoint(std::move(chair)));
  floor_->ClassifyActionPoints();
  kaCourseEntry course;
  course.startHealth = 100.0f;
  course.machines = {3, 0};
  auto* mum = dynamic_cast<kaPatientMum*>(
      GetPatientFactory()->CreatePatientOfKind(kaPatient::kKindMother, course, true));
  ASSERT_NE(mum, nullptr);
  kaPatientChild* child = mum->GetChild();
  floor_->AddPatient(mum);
  ASSERT_TRUE(seat->AcceptPatient(mum));
  // The mother has to reach her seat before a pixel of her is searched for.
  for (int i = 0; i < 100 && mum->IsMoving(); ++i) mum->Update(0.05f);
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(FindHit(mum, x, y));
  floor_->MouseDown(x, y);
  // Pressing the mother picks up the child she carries, and she stays seated.
  ASSERT_EQ(floor_->GetPressed(), child);
  EXPECT_FALSE(mum->HasChild());
  floor_->MouseUp(700.0f, 40.0f, kaLevel::kLeftButton);
  EXPECT_EQ(floor_->GetPressed(), nullptr);
  EXPECT_TRUE(mum->HasChild());
  EXPECT_EQ(child->GetLayer(), nullptr);
  const auto& list = floor_->GetPatientList();
  // Back with its mother, the child must not stay in the floor's list as a patient of its own.
  EXPECT_EQ(std::count(list.begin(), list.end(), child), 0);
  EXPECT_EQ(seat->GetPatient(0), mum);
}

TEST_F(FloorPointerTest, NurseOrdersAndTheRightButton) {
  // E behind F: only E has a nurse node, so a click on both orders E.
  FloorTestPoint* f = Add(FloorTestPoint::Make(3, 7, 1, 600, 300, 700, 350), 340.0f);
  FloorTestPoint* e = Add(FloorTestPoint::Make(3, 8, 1, 600, 300, 700, 350), 320.0f);
  // Without a nurse node a point cannot be ordered, so the press passes through F, in front at y
  // 340, to E at 320.
  e->SetNurseNode(1);
  floor_->ClassifyActionPoints();
  // Two clicks below need two check boxes, so a capacity of one would make the counts fail for
  // another reason.
  ASSERT_GT(e->GetCheckBoxCapacity(), 1);
  kaNursePath* path = GetNursePath();
  floor_->MouseDown(650.0f, 320.0f);
  EXPECT_EQ(floor_->GetPressed(), e);
  floor_->MouseUp(650.0f, 320.0f, kaLevel::kLeftButton);
  floor_->MouseDown(650.0f, 320.0f);
  floor_->MouseUp(650.0f, 320.0f, kaLevel::kLeftButton);
  EXPECT_EQ(floor_->GetPressed(), nullptr);
  EXPECT_EQ(e->GetCheckBoxCount(), 2);
  EXPECT_EQ(f->GetCheckBoxCount(), 0);
  ASSERT_EQ(path->GetQueue().size(), 2u);
  EXPECT_EQ(path->GetQueue()[0].point, e);
  EXPECT_EQ(path->GetQueue()[0].floor, 0);

  // While the tutorial forbids it, nothing is ordered.
  GetTutorial()->SetStep(11203);
  floor_->MouseDown(650.0f, 320.0f);
  // Checked before the release because an order is placed on the press.
  EXPECT_EQ(path->GetQueue().size(), 2u);
  floor_->MouseUp(650.0f, 320.0f, kaLevel::kLeftButton);
  GetTutorial()->Close();

  // A right release while a patient is dragged does nothing.
  floor_->MouseDown(hitX_, hitY_);
  floor_->MouseUp(650.0f, 320.0f, kaLevel::kRightButton);
  EXPECT_EQ(floor_->GetPressed(), patient_);
  EXPECT_EQ(path->GetQueue().size(), 2u);
  // Puts the patient back so that nothing is pressed, which the next right release depends on.
  floor_->CancelDrag();
  // With nothing pressed it empties the queue.
  floor_->MouseUp(650.0f, 320.0f, kaLevel::kRightButton);
  EXPECT_TRUE(path->GetQueue().empty());
  // Emptying the queue also takes away the check boxes that belonged to its orders.
  EXPECT_EQ(e->GetCheckBoxCount(), 0);
}

TEST_F(FloorPointerTest, StartDragAndCancelDrag) {
  b_->SetVisible(false);
  SeatIn(a_);
  // A patient walking in cannot be taken, nor one whose point lost it.
  patient_->SetLifecycle(kaPatient::kLifeWalkingIn);
  EXPECT_FALSE(floor_->StartDrag(patient_, 10.0f, 10.0f));
  patient_->SetLifecycle(kaPatient::kLifeInHospital);
  kaPatient* stray = MakePatient();
  floor_->AddPatient(stray);
  // The stray names A as its point, but A has no slot holding it, so there would be no slot to
  // pick it from.
  stray->SetCurrentActionPoint(a_);
  EXPECT_FALSE(floor_->StartDrag(stray, 10.0f, 10.0f));

  ASSERT_TRUE(floor_->StartDrag(patient_, 10.0f, 10.0f));
  EXPECT_EQ(floor_->GetPressed(), patient_);
  EXPECT_EQ(floor_->GetDragSource(), a_);
  EXPECT_EQ(a_->GetPickedSlot(), 0);
  EXPECT_EQ(patient_->GetLayer(), floor_->GetLayers().GetLayer(kaLevel::kDragLayer));
  EXPECT_EQ(GetMouse()->GetRequestedState(), kaMouse::kHolding);
  // Only one at a time.
  EXPECT_FALSE(floor_->StartDrag(stray, 10.0f, 10.0f));

  floor_->CancelDrag();
  EXPECT_EQ(floor_->GetPressed(), nullptr);
  EXPECT_EQ(floor_->GetDragSource(), nullptr);
  EXPECT_EQ(a_->GetPatient(0), patient_);
  EXPECT_EQ(a_->GetPickedSlot(), -1);
  EXPECT_NE(GetMouse()->GetRequestedState(), kaMouse::kHolding);
  // Undoes the false link made above, so that the stray does not name A when the floor is torn
  // down.
  stray->SetCurrentActionPoint(nullptr);
}

TEST_F(FloorPointerTest, AWideScreenShiftsThePointer) {
  hge_->System_SetStateInt(hgeState::ScreenWidth, 960);
  // The floor is centred in the screen, so the pointer is shifted by (960 - 800) / 2 = 80. Screen
  // x 480 becomes floor x 400, inside A, and y is unchanged.
  floor_->MouseDown(hitX_ + 80.0f, hitY_);
  ASSERT_EQ(floor_->GetPressed(), patient_);
  floor_->MouseMove(480.0f, 200.0f);
  EXPECT_FLOAT_EQ(floor_->GetPointerX(), 400.0f);
  floor_->MouseUp(480.0f, 200.0f, kaLevel::kLeftButton);
  EXPECT_EQ(patient_->GetCurrentActionPoint(), a_);
}

}  // namespace
