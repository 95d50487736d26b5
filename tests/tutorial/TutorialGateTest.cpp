// The gates other classes ask, step by step at the boundaries of their
// rules: the clock, who may come while it is held, the modal window, and the
// drops that only the tutorial's patient may make.
#include <gtest/gtest.h>

#include "TutorialTestUtil.h"

namespace {

class TutorialGateTest : public TutorialFixture {};

struct ClockRow {
  int step;           // 0: inactive
  bool windowClosed;  // the player closed the step's window first
  bool running;
};

TEST_F(TutorialGateTest, TheClockRunsAsTheStepSays) {
  GetGame()->LoadStage(1);  // a clock that has not run out
  const ClockRow rows[] =
      {
          {0, false, true},      {11101, false, false}, {11117, false, false},
          {11118, false, false}, {11118, true, true},   {11119, false, false},
          {11199, false, true},  // not a step: the tutorial closes
          {11200, false, true},  {11201, false, true},  {11301, false, true},
          {11302, false, false}, {11303, false, true},  {11600, false, true},
          {11601, false, false}, {11603, false, false}, {12501, false, true},
          {13100, false, false}, {13110, false, false}, {16100, false, false},
          {16104, false, false}, {21201, false, true},  {30001, false, true},
      };
  for (const ClockRow& row : rows) {
    SCOPED_TRACE(row.step);
    tutorial_->Close();
    Settle();
    if (row.step) tutorial_->SetStep(row.step);
    if (row.windowClosed) PressOk();
    EXPECT_EQ(tutorial_->IsTimeRunning(), row.running);
  }
}

struct SpawnRow {
  int step;
  int present;  // bit n: patient number n is in the hospital
  bool spawn;
};

TEST_F(TutorialGateTest, WhileTheClockIsHeldOnlyTheStepsPatientComes) {
  AddPatients(3);
  kaPatient* patients[3] = {FindPatient(0), FindPatient(1), FindPatient(2)};
  kaLevel* floor = GetGame()->GetFloor(0);
  const SpawnRow rows[] = {
      {11101, 0, false}, {11102, 0, true},  {11102, 1, false}, {11102, 6, true},  {11111, 0, false},
      {11112, 5, true},  {11112, 2, false}, {11115, 3, true},  {11115, 4, false}, {11117, 0, false},
      {11301, 5, true},  {11302, 2, false}, {11601, 0, false}, {13101, 6, true},  {13105, 1, false},
      {16103, 0, true},  {16104, 1, false}, {11200, 7, true},
  };
  for (const SpawnRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.step) + " with " + std::to_string(row.present));
    for (int n = 0; n < 3; ++n) {
      floor->RemovePatient(patients[n]);
      if (row.present & (1 << n)) floor->AddPatient(patients[n]);
    }
    tutorial_->SetStep(row.step);
    EXPECT_EQ(tutorial_->MaySpawnPatient(), row.spawn);
  }
  for (kaPatient* patient : patients) floor->AddPatient(patient);
  tutorial_->Close();
  EXPECT_TRUE(tutorial_->MaySpawnPatient());
}

TEST_F(TutorialGateTest, OnlyAnOpenWindowWithItsButtonHoldsTheGame) {
  GetGame()->LoadStage(1);
  EXPECT_TRUE(tutorial_->IsWindowClosed());  // inactive
  struct Row {
    int step;
    bool closed;
  };
  // With its button, without, none at all, and the running-out notice that
  // leaves the game running behind it.
  for (const Row& row : {Row{11101, false}, Row{11105, true}, Row{11200, true}, Row{11118, true}}) {
    SCOPED_TRACE(row.step);
    tutorial_->SetStep(row.step);
    Settle();
    EXPECT_EQ(tutorial_->IsWindowClosed(), row.closed);
  }
  tutorial_->SetStep(11103);
  EXPECT_FALSE(tutorial_->IsWindowClosed());
  PressOk();
  EXPECT_EQ(tutorial_->GetStep(), 11104);
  EXPECT_FALSE(tutorial_->IsWindowClosed()) << "the next window is open";
  // A rule the game closes does not count as the player's: the step stays.
  tutorial_->CloseWindow();
  Settle();
  Tick();
  EXPECT_TRUE(tutorial_->IsWindowClosed());
  EXPECT_EQ(tutorial_->GetStep(), 11104);
}

struct DropRow {
  int step;
  int type;
  int patient;  // 3: the lesson's remembered patient
  bool allowed;
};

TEST_F(TutorialGateTest, DropsAtTheRuleBoundaries) {
  AddPatients(4);
  // Patient 3 goes through the desk with the X-ray first: remembered.
  kaPatient* lesson = FindPatient(3);
  lesson->GetCourse()->mMachines = {3, 1, 0};
  Point(3);
  Point(1);
  tutorial_->SetStep(11600);
  tutorial_->OnActionPointUsed(Point(7), lesson);
  ShowBalloon(lesson);
  Tick();
  ASSERT_EQ(tutorial_->GetStep(), 11601);
  ASSERT_EQ(tutorial_->GetRememberedPatient(), 3);
  const DropRow rows[] = {
      {11601, 3, 3, true},  {11601, 2, 3, true},   {11601, 12, 3, false}, {11601, 2, 1, false},
      {11601, 7, 1, true},  {11602, 1, 3, true},   {11602, 2, 0, true},   {11116, 12, 1, false},
      {11116, 2, 1, true},  {11117, 12, 1, true},  {11303, 12, 2, true},  {13109, 8, 0, true},
      {13108, 8, 0, false}, {13110, 12, 0, false}, {16102, 7, 0, false},  {16104, 8, 0, true},
  };
  for (const DropRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.step) + " type " + std::to_string(row.type) + " patient " +
                 std::to_string(row.patient));
    tutorial_->SetStep(row.step);
    EXPECT_EQ(tutorial_->MayDropPatient(FindPatient(row.patient), Point(row.type)), row.allowed);
  }
}

}  // namespace
