// The pack's data that the tutorial's chains need: the first patients of
// each tutorial day come with the courses its steps talk about, on machines
// the hospital has on the floor the steps lead to; courses with a bed end
// there.
#include <gtest/gtest.h>

#include "TutorialTestUtil.h"

namespace {

class TutorialPackTest : public TutorialFixture {};

struct FirstPatients {
  int hospital;                            // from 0
  int stage;                               // from 1
  std::vector<std::vector<int>> machines;  // of the first patients, in order
  int floor;                               // where the first one's first machine stands
};

TEST_F(TutorialPackTest, TheTutorialDaysBeginWithTheCoursesTheirStepsExpect) {
  const FirstPatients rows[] = {
      {0, 1, {{4}, {4}}, 0}, {0, 5, {{1}}, 0},  {0, 6, {{3, 1}}, 0},
      {2, 1, {{19, 24}}, 1},     {5, 1, {{25}}, 2},
  };
  for (const FirstPatients& row : rows) {
    SCOPED_TRACE(std::to_string(row.hospital) + " stage " + std::to_string(row.stage));
    kaGame* game = GetGame();
    ASSERT_TRUE(game->Load(kaGame::kModeCampaign, row.hospital, 0));
    GetPatientFactory()->ResetForStage(row.hospital, row.stage - 1);
    for (const std::vector<int>& expected : row.machines) {
      std::unique_ptr<kaPatient> patient(GetPatientFactory()->CreatePatient());
      ASSERT_NE(patient, nullptr);
      const kaPatientCourse* course = patient->GetPendingCourse();
      ASSERT_NE(course, nullptr);
      std::vector<int> machines = course->mMachines;
      while (!machines.empty() && machines.back() == 0) machines.pop_back();
      EXPECT_EQ(machines, expected);
      if (row.hospital == 0 && row.stage == 5) {
        ASSERT_FALSE(course->mBed.empty());
        EXPECT_EQ(course->mBed.front(), 0) << "the series in bed starts with a plain one";
      }
    }
    const kaLevel* floor = game->GetFloor(row.floor);
    ASSERT_NE(floor, nullptr);
    EXPECT_GT(floor->CountActionPointsOfType(row.machines.front().front()), 0);
  }
  // The third hospital has an upper floor, the sixth three floors.
  ASSERT_TRUE(GetGame()->Load(kaGame::kModeCampaign, 5, 0));
  EXPECT_EQ(GetGame()->GetFloorCount(), 3);
}

TEST_F(TutorialPackTest, CoursesWithABedEndThere) {
  for (const kaCourseEntry& course : GetPatientFactory()->GetCourses()) {
    std::vector<int> machines = course.machines;
    while (!machines.empty() && machines.back() == 0) machines.pop_back();
    const auto bed = std::find(machines.begin(), machines.end(), 1);
    if (bed == machines.end()) continue;
    EXPECT_EQ(bed + 1, machines.end()) << "a bed in the middle of a course";
  }
}

}  // namespace
