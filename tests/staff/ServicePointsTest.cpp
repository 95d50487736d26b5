// The small service points: the empty place, the glass door's frames, the
// laundry, the waiting chair with mothers and children, the outside point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StaffTestUtil.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointChair.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "actionpoints/kaActionPointGlassDoor.h"
#include "actionpoints/kaActionPointLaundry.h"
#include "actionpoints/kaActionPointOutside.h"
#include "particles/kaPyroParticles.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientData.h"
#include "patients/kaPatientMum.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"

namespace {

using staff_test::StaffTest;

// Shared fixture for the point tests: points are cloned from the catalogue's prototypes, and the
// catalogue is loaded on the first Clone call and dropped after each test. ChairTest builds on it
// and adds a floor.
class ServicePointsTest : public StaffTest {
 protected:
  void TearDown() override {
    // The catalogue outlives a single test object, so it is deleted here and the next test loads
    // its own. It goes before the base class takes down the rest.
    DeleteActionPointCatalogue();
    StaffTest::TearDown();
  }
  // A clone of the pack's prototype of that type.
  template <typename T>
  std::unique_ptr<T> Clone(int type, int id) {
    kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
    // Type 2 stands in for the whole pack: if its prototype is missing, nothing has been loaded
    // yet. Later calls in the same test skip the load.
    if (!catalogue->FindPrototype(2)) {
      EXPECT_TRUE(catalogue->Load());
    }
    std::unique_ptr<kaActionPoint> point = catalogue->GetPrototype(type)->Clone(id);
    point->SetVisible(true);
    // The cast is unchecked, so T must be the class that belongs to the type number; here 2 goes
    // with the chair, 5 with the glass door and 10 with the laundry. release() hands the point
    // over to the typed pointer without deleting it.
    return std::unique_ptr<T>(static_cast<T*>(point.release()));
  }
};

// The slot kind belongs to one place and is not copied by Clone: a bed-only prototype still yields
// an unset clone, while the id comes from the argument. The last check pins the number behind
// kAnyMachine to 0.
TEST_F(ServicePointsTest, EmptyPlaceClonesStartUnset) {
  kaActionPointEmpty prototype(0);
  prototype.SetSlotKind(kaActionPointEmpty::kBedOnly);
  std::unique_ptr<kaActionPoint> clone = prototype.Clone(4);
  auto* empty = static_cast<kaActionPointEmpty*>(clone.get());
  EXPECT_EQ(empty->GetSlotKind(), kaActionPointEmpty::kUnset);
  EXPECT_EQ(empty->GetId(), 4);
  empty->SetSlotKind(kaActionPointEmpty::kAnyMachine);
  EXPECT_EQ(empty->GetSlotKind(), 0);
}

TEST_F(ServicePointsTest, GlassDoorSlidesOneFramePerStep) {
  struct Case {
    const char* name;
    float frameSeconds;
    float dt;
    // Heading per update: 'o' open, 's' shut.
    const char* heading;
    // Frame expected after each update, one entry per letter of heading; a missing or extra entry
    // fails the comparison too.
    std::vector<int> frames;
  };
  // Frames run from 3 (closed) to 0 (open) and hold at either end. With 0.05 s updates and 0.1 s
  // per frame, the first update only gathers time (3), the second makes up a full step (2), the
  // third waits again (2) and the fourth steps (1). Spare time does not buy extra steps: 1.0 s
  // still moves one frame.
  const Case cases[] = {
      {"opens from closed in 0.3 s", 0.1f, 0.1f, "oooo", {2, 1, 0, 0}},
      {"reverses mid-way", 0.1f, 0.1f, "oosss", {2, 1, 2, 3, 3}},
      {"half steps wait", 0.1f, 0.05f, "oooo", {3, 2, 2, 1}},
      {"zero frame time: one step per update", 0.0f, 0.05f, "oooso", {2, 1, 0, 1, 0}},
      {"long frame: still one step", 0.1f, 1.0f, "oo", {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The default tuning goes in first for each row, so the zero frame time of one row does not
    // carry over into the next.
    staff_test::InstallTuning(staff_test::Tuning());
    if (c.frameSeconds == 0.0f) {
      const std::string xml =
          "<Globals><kaActionPointGlassDoor><GlassDoorMinDistance>80</GlassDoorMinDistance>"
          "<FrameSeconds>0</FrameSeconds></kaActionPointGlassDoor></Globals>";
      staff_test::InstallTuning(xml);
    }
    // Makes Clone load the pack again with this row's tuning in place; the assert on
    // GetFrameSeconds checks that the door picked it up.
    DeleteActionPointCatalogue();
    auto door = Clone<kaActionPointGlassDoor>(5, 1);
    ASSERT_EQ(door->GetFrameSeconds(), c.frameSeconds);
    door->Reset();
    ASSERT_EQ(door->GetCurrentFrame(), kaActionPointGlassDoor::kClosedFrame);
    std::vector<int> frames;
    for (const char* h = c.heading; *h; ++h) {
      door->SetShut(*h == 's');
      door->Update(c.dt);
      frames.push_back(door->GetCurrentFrame());
    }
    EXPECT_EQ(frames, c.frames);
  }
}

// The open and close sounds follow a change of heading, not the frame: repeating the current
// heading is silent, as the first SetShut(true) and the second SetShut(false) show.
TEST_F(ServicePointsTest, GlassDoorSoundsResetAndSortKey) {
  auto door = Clone<kaActionPointGlassDoor>(5, 1);
  EXPECT_TRUE(door->IsShut());
  EXPECT_FLOAT_EQ(door->GetMinDistance(), 80.0f);
  door->SetShut(true);
  EXPECT_TRUE(sound_->played.empty());
  door->SetShut(false);
  door->SetShut(false);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\HospitalDoorOpen.ogg"), 1);
  // Three steps take the door from frame 3 to 0; the remaining updates show that it stays there.
  for (int i = 0; i < 5; ++i) door->Update(0.1f);
  EXPECT_EQ(door->GetCurrentFrame(), kaActionPointGlassDoor::kOpenFrame);
  // A new stage shows it closed at once; the heading is the floor's to set.
  door->Reset();
  EXPECT_EQ(door->GetCurrentFrame(), kaActionPointGlassDoor::kClosedFrame);
  EXPECT_FALSE(door->IsShut());
  // Reset left the heading at open, so this counts as a change and sounds, although the frame
  // already shows the door closed.
  door->SetShut(true);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\HospitalDoorClose.ogg"), 1);

  door->SetPosition(400.0f, 300.0f);
  // The key lies 0.47 of half the frame height past the door's Y: a frame 200 high would add 47.
  // The bare door below, made without the catalogue, sorts at its plain Y.
  EXPECT_FLOAT_EQ(door->GetSortKeyY(), door->GetY() + door->GetFrameHeight() * 0.5f * 0.47f);
  kaActionPointGlassDoor bare(5);
  bare.SetPosition(10.0f, 20.0f);
  EXPECT_FLOAT_EQ(bare.GetSortKeyY(), bare.GetY());
}

TEST_F(ServicePointsTest, LaundryTakesTheSheetsAndKeepsTheRest) {
  auto laundry = Clone<kaActionPointLaundry>(10, 3);
  laundry->SetPosition(300.0f, 200.0f);
  // A stage reset before any drop has no dust to clear.
  laundry->Reset();
  EXPECT_EQ(laundry->GetDust(), nullptr);

  // The limit is raised before the nurse is made, so that all three items below fit in her hands.
  staff_test::InstallTuning(staff_test::Tuning("<mCarryLimit>3</mCarryLimit>"));
  kaNurse nurse(0.0f, 0.0f);
  // The prescription sits between two sheets, so the drop has to take items from both sides of one
  // that stays.
  for (int kind :
       {kaCarriable::kDirtySheets, kaCarriable::kPrescription, kaCarriable::kDirtySheets}) {
    std::unique_ptr<kaCarriable> item =
        kind == kaCarriable::kPrescription
            ? std::unique_ptr<kaCarriable>(std::make_unique<kaCarriableTreatment>(3, 1))
            : std::make_unique<kaCarriable>(kaCarriable::kLaundryId, kind);
    ASSERT_TRUE(nurse.AddCarriable(item));
  }
  laundry->OnNurseArrived(&nurse);
  EXPECT_EQ(nurse.GetCarriedCount(), 1);
  // The kept item stays in hand 1; the freed hand 0 is not filled by moving it up. Two sheets
  // dropped in one visit make one sound.
  EXPECT_EQ(nurse.GetHand(1)->mCarriable->GetKind(), kaCarriable::kPrescription);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\BedSheetsDrop.ogg"), 1);
  // The dust is created by the first drop and gets a single emitter at the laundry's own position.
  ASSERT_NE(laundry->GetDust(), nullptr);
  ASSERT_EQ(laundry->GetDust()->GetEmitters().size(), 1u);
  EXPECT_FLOAT_EQ(laundry->GetDust()->GetEmitters()[0].x, laundry->GetX());
  EXPECT_FLOAT_EQ(laundry->GetDust()->GetEmitters()[0].y, laundry->GetY());
  laundry->Update(0.1f);

  // Nothing to drop: no sound, the same dust.
  kaPyroParticles* dust = laundry->GetDust();
  laundry->OnNurseArrived(&nurse);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\BedSheetsDrop.ogg"), 1);
  EXPECT_EQ(laundry->GetDust(), dust);

  // Reset clears the emitters but keeps the dust object, whereas a clone starts with no dust at
  // all.
  laundry->Reset();
  EXPECT_TRUE(laundry->GetDust()->GetEmitters().empty());
  std::unique_ptr<kaActionPoint> copy = laundry->Clone(4);
  EXPECT_EQ(static_cast<kaActionPointLaundry*>(copy.get())->GetDust(), nullptr);
}

// Mothers, children and chairs on one floor.
class ChairTest : public ServicePointsTest {
 protected:
  void SetUp() override {
    ServicePointsTest::SetUp();
    GetGame()->CreateFloors(1);
    floor_ = GetGame()->GetFloor(0);
  }
  // A chair with that many seats, owned by the floor.
  kaActionPointChair* Chair(int id, int seats) {
    auto chair = Clone<kaActionPointChair>(2, id);
    chair->SetLinkCount(seats);
    // Taken before the move, which leaves the unique_ptr empty. The raw pointer is good only as
    // long as the floor keeps the chair.
    kaActionPointChair* raw = chair.get();
    EXPECT_TRUE(floor_->AddActionPoint(std::move(chair)));
    return raw;
  }
  // A mother carrying her child, seated on the chair; both listed by the
  // floor only while they stand or are dragged there.
  kaPatientMum* SeatedMother(kaActionPointChair* chair, int childNumber) {
    // Mothers are numbered from 100 up to stay apart from the children: child 3 gets mother 103.
    auto* mother = new kaPatientMum(100 + childNumber, &kind_, kaPatient::kKindMother, 0, 0, &head_,
                                    balloon_, icons_, nullptr);
    auto* child = new kaPatientChild(childNumber, &kind_, kaPatient::kKindChild, 0, 0, &head_,
                                     balloon_, icons_, nullptr);
    // The child goes straight into her arms and is not added to the floor's list; picking it up is
    // what lists it.
    mother->SetChild(child);
    floor_->AddPatient(mother);
    EXPECT_TRUE(chair->AcceptPatient(mother));
    return mother;
  }
  kaPatient* Stranger(int number) {
    auto* patient = new kaPatient(number, &kind_, 0, 0, 0, &head_, balloon_, icons_, nullptr);
    floor_->AddPatient(patient);
    return patient;
  }
  bool Listed(const kaPatient* patient) const {
    for (const kaPatient* p : floor_->GetPatientList())
      if (p == patient) return true;
    return false;
  }
  // The press on the mother's seat: the child is handed out, nothing taken.
  kaPatientChild* PickChild(kaActionPointChair* chair, int slot) {
    kaPatient* picked = nullptr;
    // For a mother with a child the call returns false yet still fills picked. The result here is
    // null if nothing was handed out or if it was not a child, so callers assert on it.
    EXPECT_FALSE(chair->GetPatientToPick(slot, picked));
    return dynamic_cast<kaPatientChild*>(picked);
  }

  // Not owned; it has to be fetched again after every CreateFloors.
  kaLevel* floor_ = nullptr;
  // Patients are given the addresses of kind_ and head_, so these live in the fixture and not in
  // the helpers that create the patients.
  kaPatientKind kind_;
  kaPatientHead head_;
  float balloon_[4] = {0, 0, 0, 0};
  int icons_[36] = {};
};

TEST_F(ChairTest, ChildDraggedOffItsMother) {
  struct Case {
    const char* name;
    // Drops the child; true when the drop was accepted somewhere.
    bool (*drop)(ChairTest& t, kaActionPointChair* home, kaActionPointChair* other,
                 kaPatientChild* child);
    bool backInArms;
    bool onOtherChair;
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  const Case cases[] = {
      {"on another chair",
       [](ChairTest&, kaActionPointChair*, kaActionPointChair* other, kaPatientChild* child) {
         return other->AcceptPatient(child);
       },
       false, true},
      {"nowhere",
       [](ChairTest&, kaActionPointChair* home, kaActionPointChair*, kaPatientChild* child) {
         // ReturnPatient ends the pick by itself, so this row reports false and the loop skips
         // ConfirmPick.
         home->ReturnPatient(child);
         return false;
       },
       true, false},
      {"on its mother's chair",
       [](ChairTest&, kaActionPointChair* home, kaActionPointChair*, kaPatientChild* child) {
         return home->AcceptPatient(child);
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sound_->played.clear();
    kaActionPointChair* home = Chair(10, 2);
    kaActionPointChair* other = Chair(11, 2);
    kaPatientMum* mother = SeatedMother(home, 3);

    kaPatientChild* child = PickChild(home, 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(home->GetPatient(0), mother);  // her seat stays hers
    // No seat was emptied, so there is no picked slot; the pending pick is remembered through the
    // picked mother instead.
    EXPECT_EQ(home->GetPickedSlot(), -1);
    EXPECT_EQ(home->GetPickedMum(), mother);
    EXPECT_FALSE(mother->HasChild());
    EXPECT_TRUE(Listed(child));
    EXPECT_EQ(child->GetCurrentActionPoint(), home);

    const bool accepted = c.drop(*this, home, other, child);
    // The chair the child came from learns of the accepted drop only through this call, which
    // clears its picked mother.
    if (accepted) home->ConfirmPick(child);
    EXPECT_EQ(home->GetPickedMum(), nullptr);
    EXPECT_EQ(mother->HasChild(), c.backInArms);
    // The child is on the floor's list whenever it is not in its mother's arms, and that includes
    // sitting on the other chair.
    EXPECT_EQ(Listed(child), !c.backInArms);
    EXPECT_EQ(other->GetPatient(0) == child, c.onOtherChair);
    EXPECT_EQ(home->GetPatient(0), mother);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\MenuWindowFlyIn.ogg"),
              std::string(c.name) == "nowhere" ? 1 : 0);
    // All rows share one fixture, so the floor is emptied and then built anew; chairs 10 and 11
    // can be added again for the next row.
    floor_->RemoveAllPatients();
    ASSERT_TRUE(floor_->GetPatientList().empty());
    GetGame()->CreateFloors(1);
    floor_ = GetGame()->GetFloor(0);
  }
}

// Three chairs tell the cases apart: the mother's own with no seat left, another mother's with
// seat 1 free, and one filled by a stranger.
TEST_F(ChairTest, ReunionNeedsHerOwnMotherNotAFreeSeat) {
  kaActionPointChair* full = Chair(10, 1);
  kaPatientMum* mother = SeatedMother(full, 3);
  kaActionPointChair* strangers = Chair(11, 2);
  kaPatientMum* otherMother = SeatedMother(strangers, 4);
  kaActionPointChair* crowded = Chair(12, 1);
  ASSERT_TRUE(crowded->AcceptPatient(Stranger(5)));

  kaPatientChild* child = PickChild(full, 0);
  ASSERT_NE(child, nullptr);
  // Hovering over the full chair of its mother does not light it up...
  full->DragOver(child);
  EXPECT_FALSE(full->IsHighlighted());
  // ...another mother's chair takes it as anybody, a full one refuses it...
  EXPECT_FALSE(crowded->AcceptPatient(child));
  EXPECT_TRUE(strangers->AcceptPatient(child));
  EXPECT_EQ(strangers->GetPatient(1), child);
  EXPECT_FALSE(otherMother->GetChild() == child);
  EXPECT_EQ(child->GetPosture(), kaPatient::kPostureHeld);
  // Closes the first pick before the child is picked up a second time, now as an ordinary seated
  // patient.
  full->ConfirmPick(child);

  // ...and dropped on the full chair where its mother sits, it rejoins her.
  kaPatient* picked = nullptr;
  // Seated on its own, the child is picked with a true result, unlike the press on a mother's
  // seat. Its seat is then freed by an explicit RemovePatient.
  ASSERT_TRUE(strangers->GetPatientToPick(1, picked));
  ASSERT_EQ(picked, child);
  strangers->RemovePatient(child);
  // The chair's only seat is taken by the mother, yet the drop succeeds because the child needs
  // her arms and not a seat.
  EXPECT_TRUE(full->AcceptPatient(child));
  EXPECT_TRUE(mother->HasChild());
  EXPECT_FALSE(Listed(child));
}

TEST_F(ChairTest, ChairShowsItsHighlightAndSeatsPatients) {
  kaActionPointChair* chair = Chair(10, 2);
  kaPatient* patient = Stranger(1);
  // Put in a layer first, so that the null layer after seating shows that the chair took the
  // patient out of it.
  patient->SetLayer(floor_->GetActorsLayer());
  chair->DragOver(patient);
  // The highlight reaches the picture through Update: frame 1 while lit, frame 0 once cleared.
  chair->Update(0.1f);
  EXPECT_EQ(chair->GetCurrentFrame(), 1);
  chair->ClearHighlight();
  chair->Update(0.1f);
  EXPECT_EQ(chair->GetCurrentFrame(), 0);

  ASSERT_TRUE(chair->AcceptPatient(patient));
  EXPECT_EQ(patient->GetLayer(), nullptr);  // the chair draws it now
  EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureHeld);
  EXPECT_EQ(patient->GetBodyAnimationIndex(), 4);
  EXPECT_FLOAT_EQ(patient->GetBill(), 5.0f);
}

TEST_F(ServicePointsTest, OutsidePointKeepsItsPatientsStandingInItsLayer) {
  kaActionPointOutside prototype(6);
  std::unique_ptr<kaActionPoint> clone = prototype.Clone(2);
  auto* outside = static_cast<kaActionPointOutside*>(clone.get());
  outside->SetLinkCount(2);
  outside->SetVisible(true);
  EXPECT_FALSE(outside->AcceptsDrops());
  // The point does not own its patients, so the test holds them in unique_ptrs of its own.
  EXPECT_FALSE(outside->OwnsPatients());

  kaPatientKind kind;
  kaPatientHead head;
  const float balloon[4] = {0, 0, 0, 0};
  const int icons[36] = {};
  kaLayer elsewhere;
  // Declared after the clone, so that if an assert leaves the test early the patients are still
  // destroyed before the point and its layer.
  auto sitting = std::make_unique<kaPatient>(1, &kind, 0, 0, 0, &head, balloon, icons, nullptr);
  sitting->SetPosture(kaPatient::kPostureHeld);
  sitting->SetLayer(&elsewhere);
  ASSERT_TRUE(outside->AcceptPatient(sitting.get()));
  // A held patient is stood up and given body animation 8, and moves from its former layer into
  // the point's.
  EXPECT_EQ(sitting->GetPosture(), kaPatient::kPostureStanding);
  EXPECT_EQ(sitting->GetBodyAnimationIndex(), 8);
  EXPECT_EQ(sitting->GetLayer(), &outside->GetPatientLayer());
  EXPECT_TRUE(elsewhere.GetChildren().empty());

  auto standing = std::make_unique<kaPatient>(2, &kind, 0, 0, 0, &head, balloon, icons, nullptr);
  standing->SetBodyAnimation(2);
  ASSERT_TRUE(outside->AcceptPatient(standing.get()));
  EXPECT_EQ(standing->GetBodyAnimationIndex(), 2);  // already standing: left as it is
  EXPECT_EQ(outside->GetPatientLayer().GetChildren().size(), 2u);
  // Nothing is checked on the result; the call only has to run with two patients in the layer.
  outside->RenderAt(0.0f, 0.0f);

  std::unique_ptr<kaActionPoint> copy = outside->Clone(3);
  EXPECT_TRUE(
      static_cast<kaActionPointOutside*>(copy.get())->GetPatientLayer().GetChildren().empty());
  // The patients go before the point: they leave its layer as they do.
  outside->RemovePatient(sitting.get());
  outside->RemovePatient(standing.get());
  sitting.reset();
  standing.reset();
  EXPECT_TRUE(outside->GetPatientLayer().GetChildren().empty());
}

}  // namespace
