// The tutorial's gates the floor, the elevator and the pharmacy ask: all open
// while it is inactive, and the rules of the steps that close them.
#include <gtest/gtest.h>

#include "FloorTestUtil.h"
#include "staff/kaCarriable.h"
#include "staff/kaNurse.h"

namespace {

// Puts three patients on one floor and asks the tutorial whether a drop, a nurse's walk or an
// elevator call may go ahead, first with no step set and then at chosen steps. A test sets a step,
// calls a gate with a patient or a bare point of some type, and compares the answer and often the
// step afterwards. The step is state of the shared tutorial, and some gates move it on when they
// allow something, so the order of calls inside a test matters.
class TutorialGatesTest : public FloorFixture {
 protected:
  // The base set-up must come first, because it loads the factory MakePatient draws from. The
  // rules go by patient number, so the last check pins the first patient made to number 0.
  void SetUp() override {
    FloorFixture::SetUp();
    GetGame()->CreateFloors(1);
    for (int i = 0; i < 3; ++i) {
      patients_[i] = MakePatient();
      ASSERT_NE(patients_[i], nullptr);
      GetGame()->GetFloor(0)->AddPatient(patients_[i]);
    }
    ASSERT_EQ(patients_[0]->GetNumber(), 0);
  }
  // The id is the count before the push, so ids run 0, 1, 2 and on. The vector holds pointers, so
  // a point handed out earlier stays valid when it grows.
  FloorTestPoint* Point(int type) {
    points_.push_back(FloorTestPoint::Make(type, int(points_.size()), 1, 0, 0, 1, 1));
    return points_.back().get();
  }

  kaPatient* patients_[3] = {};
  std::vector<std::unique_ptr<FloorTestPoint>> points_;
};

// No step is set, so the tutorial is in its starting state. The nurse may then be null, and a
// shelved prescription must not start it.
TEST_F(TutorialGatesTest, EverythingIsAllowedWhileInactive) {
  kaTutorial* tutorial = GetTutorial();
  for (int type : {1, 2, 7, 8, 10, 11, 12, 19}) {
    EXPECT_TRUE(tutorial->MayDropPatient(patients_[1], Point(type)));
    EXPECT_TRUE(tutorial->MayNurseWalkTo(Point(type), nullptr));
  }
  EXPECT_TRUE(tutorial->OnElevatorCall(patients_[1], 3));
  tutorial->OnPrescriptionShelved(1, 0);
  EXPECT_FALSE(tutorial->IsActive());
}

struct DropRule {
  int step;
  int type;
  int patient;
  bool allowed;
};

// The answer depends on step, type and patient together: at 11300 type 3 takes patient 0 but not
// patient 1, and from 13103 to 13104 type 8 turns from allowed to refused for the same patient.
TEST_F(TutorialGatesTest, DropRulesFollowTheStep) {
  const DropRule rules[] = {
      {11302, 2, 1, true},   {11302, 7, 1, false},  {11300, 3, 0, true},  {11300, 3, 1, false},
      {11300, 7, 2, true},   {11601, 12, 0, false}, {11601, 3, 0, true},  {13103, 8, 1, true},
      {13104, 8, 1, false},  {13104, 12, 1, false}, {13104, 3, 1, true},  {16101, 7, 1, true},
      {16101, 2, 1, false},  {16103, 8, 1, true},   {16103, 7, 1, false}, {11110, 12, 1, false},
      {11110, 19, 1, true},  {11117, 12, 1, true},  {21101, 12, 1, true},
  };
  for (const DropRule& rule : rules) {
    SCOPED_TRACE(std::to_string(rule.step) + " type " + std::to_string(rule.type) + " patient " +
                 std::to_string(rule.patient));
    GetTutorial()->SetStep(rule.step);
    EXPECT_EQ(GetTutorial()->MayDropPatient(patients_[rule.patient], Point(rule.type)),
              rule.allowed);
  }
}

// Asking can change the step: at 11202 the allowed walk to type 1 leads to 11203, where type 1 is
// refused and type 10 leads on to 11204.
TEST_F(TutorialGatesTest, NurseOrdersFollowTheStepAndHerHands) {
  kaTutorial* tutorial = GetTutorial();
  kaNurse nurse(0.0f, 0.0f);
  tutorial->SetStep(11202);
  EXPECT_FALSE(tutorial->MayNurseWalkTo(Point(10), &nurse));
  EXPECT_TRUE(tutorial->MayNurseWalkTo(Point(1), &nurse));
  EXPECT_EQ(tutorial->GetStep(), 11203);
  EXPECT_FALSE(tutorial->MayNurseWalkTo(Point(1), &nurse));
  EXPECT_TRUE(tutorial->MayNurseWalkTo(Point(10), &nurse));
  EXPECT_EQ(tutorial->GetStep(), 11204);
  EXPECT_TRUE(tutorial->MayNurseWalkTo(Point(3), &nurse));

  // With full hands only the laundry and the pharmacy.
  tutorial->SetStep(11202);
  while (nurse.HasFreeHand()) {
    // The assertion below also ends the loop, since a refused item would leave a hand free for
    // ever.
    std::unique_ptr<kaCarriable> sheets = std::make_unique<kaCarriable>(10, kaCarriable::kDirtySheets);
    ASSERT_TRUE(nurse.AddCarriable(sheets));
  }
  EXPECT_FALSE(tutorial->MayNurseWalkTo(Point(1), &nurse));
  EXPECT_TRUE(tutorial->MayNurseWalkTo(Point(11), &nurse));
  EXPECT_TRUE(tutorial->MayNurseWalkTo(Point(10), &nurse));
  // Type 10 was refused at this step with empty hands; with full hands it is allowed but does not
  // advance the step.
  EXPECT_EQ(tutorial->GetStep(), 11202);
}

TEST_F(TutorialGatesTest, TheElevatorCallAndTheTwoHalvesOfTheShelvingStep) {
  kaTutorial* tutorial = GetTutorial();
  tutorial->SetStep(16103);
  EXPECT_FALSE(tutorial->OnElevatorCall(patients_[1], 2));
  EXPECT_FALSE(tutorial->OnElevatorCall(patients_[0], 1));
  EXPECT_TRUE(tutorial->OnElevatorCall(patients_[0], 2));
  EXPECT_EQ(tutorial->GetStep(), 16104);

  // Either half may come first; others do not count.
  for (bool dropFirst : {true, false}) {
    SCOPED_TRACE(dropFirst ? "drop first" : "shelving first");
    tutorial->SetStep(13107);
    // Four near misses, each wrong in one argument: the pair that counts is (1, 0), and the drop
    // that counts is patient 0 on type 19.
    tutorial->OnPrescriptionShelved(0, 0);
    tutorial->OnPrescriptionShelved(1, 1);
    tutorial->OnPatientDropped(Point(19), patients_[1]);
    tutorial->OnPatientDropped(Point(3), patients_[0]);
    EXPECT_EQ(tutorial->GetStep(), 13107);
    if (dropFirst) {
      tutorial->OnPatientDropped(Point(19), patients_[0]);
      EXPECT_EQ(tutorial->GetStep(), 13107);
      tutorial->OnPrescriptionShelved(1, 0);
    } else {
      // A drop still remembered from the first round would let this call finish the step alone.
      tutorial->OnPrescriptionShelved(1, 0);
      EXPECT_EQ(tutorial->GetStep(), 13107);
      tutorial->OnPatientDropped(Point(19), patients_[0]);
    }
    EXPECT_EQ(tutorial->GetStep(), 13108);
  }
  EXPECT_EQ(tutorial->GetLastDropPatient(), 0);
}

}  // namespace
