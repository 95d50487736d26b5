// The triage desk: which patients it takes, the diagnosis from the heal
// bonus to the first prescription, a patient taken away mid-diagnosis, two
// patients at a two-slot desk, and the desk picture it selects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MachineTestUtil.h"
#include "actionpoints/kaActionPointCAT.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "actionpoints/kaActionPointTriage.h"
#include "actionpoints/kaActionPointXRay.h"
#include "patients/kaPatientMum.h"
#include "scene/kaFade.h"
#include "scene/kaObject.h"

namespace {

using machine_test::MachineTest;

constexpr int kXRay = 3;
constexpr int kCAT = 17;

class TriageTest : public MachineTest {
 public:
  void SetUp() override {
    MachineTest::SetUp();
    Place(kaActionPointXRay(kXRay), 2, 1, 600.0f, 300.0f);
    Place(kaActionPointCAT(kCAT), 3, 1, 700.0f, 300.0f);
    desk_ = Place(kaActionPointTriage(7), 4, 1);
  }
  // A second desk of two slots (id 5).
  kaActionPointTriage* TwoSlotDesk() { return Place(kaActionPointTriage(7), 5, 2, 200.0f, 300.0f); }
  // A new patient whose course the desk will reveal.
  kaPatient* Newcomer(int number, std::vector<int> machines) {
    return Patient(number, std::move(machines), true);
  }

  kaActionPointTriage* desk_ = nullptr;
};

TEST_F(TriageTest, TakesOnlyNewPatientsWhileIdleWithASlotFree) {
  struct Row {
    const char* name;
    bool hasCourse;
    bool mother;
    bool timerRunning;  // another patient is being diagnosed
    bool slotFree;
    bool accepted;
  };
  const Row rows[] = {
      {"a new patient", false, false, false, true, true},
      {"one already diagnosed", true, false, false, true, false},
      {"a mother", false, true, false, true, false},
      {"during a diagnosis", false, false, true, true, false},
      {"every slot taken", false, false, false, false, false},
  };
  int number = 1;
  int id = 10;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Two slots, the first holding a patient being or already diagnosed; with
    // no slot free the desk has that one slot only.
    kaActionPointTriage* desk =
        Place(kaActionPointTriage(7), id++, row.slotFree ? 2 : 1, 200.0f, 300.0f);
    if (row.timerRunning || !row.slotFree) {
      ASSERT_TRUE(desk->AcceptPatient(Newcomer(number++, {kXRay})));
      if (!row.timerRunning) desk->Update(3.0f);
      ASSERT_EQ(desk->IsBusy(), row.timerRunning);
    }
    kaPatient* patient = nullptr;
    if (row.mother) {
      patient = new kaPatientMum(100 + number++, &kind_, kaPatient::kKindMother, 0.0f, 0.0f, &head_,
                                 balloon_, icons_, nullptr);
      floor_->AddPatient(patient);
    } else {
      patient = row.hasCourse ? Patient(number++, {kXRay}) : Newcomer(number++, {kXRay});
    }
    EXPECT_EQ(desk->AcceptPatient(patient), row.accepted);
    EXPECT_EQ(patient->GetCurrentActionPoint() == desk, row.accepted);
  }
}

TEST_F(TriageTest, ADiagnosisRevealsTheCourseAndQueuesItsFirstPrescription) {
  kaPatient* patient = Newcomer(1, {kXRay, kCAT});
  ASSERT_TRUE(desk_->AcceptPatient(patient));
  EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureStanding);
  EXPECT_TRUE(desk_->IsDiagnosing());
  EXPECT_FLOAT_EQ(desk_->GetTimer(), 3.0f);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PutBack.ogg"), 1);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\TreatmentDiagnosis.ogg"), 1);
  EXPECT_NE(desk_->GetDiagnosisSound(), 0u);
  float x = 0.0f, y = 0.0f;
  patient->Update(0.0f);
  ASSERT_TRUE(FindHit(patient, x, y));

  // The patient heals exactly Damage while it stands there, and cannot be
  // taken away.
  desk_->Update(1.0f);
  EXPECT_EQ(desk_->GetAnimation(), kaActionPointTriage::kDiagnosingAnimation);
  EXPECT_EQ(patient->GetHealBonus(), 1.5f);
  EXPECT_EQ(desk_->PickPatient(x, y, true), nullptr);
  EXPECT_EQ(patient->GetCourse(), nullptr);
  desk_->Update(1.9f);
  EXPECT_TRUE(Queued().empty());

  desk_->Update(0.1f);
  EXPECT_FALSE(desk_->IsDiagnosing());
  EXPECT_EQ(desk_->GetAnimation(), kaActionPointTriage::kIdleAnimation);
  ASSERT_NE(patient->GetCourse(), nullptr);
  EXPECT_EQ(patient->GetPendingCourse(), nullptr);
  EXPECT_EQ(patient->GetCourse()->mMachines, (std::vector<int>{kXRay, kCAT}));
  // Its symptom balloon fades in.
  ASSERT_NE(patient->GetBalloon()->GetFade(), nullptr);
  EXPECT_EQ(patient->GetBalloon()->GetFade()->GetEndAlpha(), 1.0f);
  EXPECT_EQ(patient->GetHealBonus(), 0.0f);
  EXPECT_EQ(desk_->GetDiagnosisSound(), 0u);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PutBack.ogg"), 2);
  EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{kXRay, 1}}));
  EXPECT_EQ(GetTutorial()->GetLastUsedPoint(), desk_);
  EXPECT_EQ(GetTutorial()->GetLastUsedPatient(), 1);
  // Now it can be taken to its machine.
  EXPECT_EQ(desk_->PickPatient(x, y, true), patient);

  // A patient with nothing to reveal leaves without a prescription.
  kaActionPointTriage* other = TwoSlotDesk();
  kaPatient* lost = Patient(2, {});
  ASSERT_TRUE(other->AcceptPatient(lost));
  other->Update(3.0f);
  EXPECT_EQ(lost->GetCourse(), nullptr);
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PutBack.ogg"), 3);
}

TEST_F(TriageTest, APatientTakenAwayMidDiagnosisLeavesUndiagnosed) {
  kaPatient* patient = Newcomer(1, {kXRay});
  ASSERT_TRUE(desk_->AcceptPatient(patient));
  desk_->Update(1.0f);
  desk_->RemovePatient(patient);
  EXPECT_EQ(desk_->GetTimer(), 0.0f);
  EXPECT_FALSE(desk_->IsDiagnosing());
  EXPECT_EQ(desk_->GetDiagnosisSound(), 0u);
  EXPECT_EQ(patient->GetHealBonus(), 0.0f);
  for (int i = 0; i < 5; ++i) desk_->Update(1.0f);
  EXPECT_EQ(patient->GetCourse(), nullptr);
  EXPECT_NE(patient->GetPendingCourse(), nullptr);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(GetTutorial()->GetLastUsedPoint(), nullptr);
  // The desk takes the next one at once.
  EXPECT_TRUE(desk_->AcceptPatient(Newcomer(2, {kXRay})));
}

TEST_F(TriageTest, TwoPatientsAtATwoSlotDeskKeepTheirOwnCourses) {
  kaActionPointTriage* desk = TwoSlotDesk();
  kaPatient* first = Newcomer(1, {kXRay, kCAT});
  kaPatient* second = Newcomer(2, {kCAT, kXRay});
  ASSERT_TRUE(desk->AcceptPatient(first));
  desk->Update(3.0f);
  ASSERT_NE(first->GetCourse(), nullptr);
  // The first waits in slot 0 while the second is diagnosed in slot 1.
  ASSERT_TRUE(desk->AcceptPatient(second));
  ASSERT_EQ(desk->GetPatient(0), first);
  ASSERT_EQ(desk->GetPatient(1), second);
  EXPECT_EQ(desk->GetDiagnosedPatient(), second);
  EXPECT_EQ(first->GetHealBonus(), 0.0f);
  EXPECT_EQ(second->GetHealBonus(), 1.5f);
  desk->Update(1.0f);
  // The first one walks on: the second's diagnosis goes on.
  desk->RemovePatient(first);
  EXPECT_TRUE(desk->IsDiagnosing());
  EXPECT_GT(desk->GetTimer(), 0.0f);
  EXPECT_NE(desk->GetDiagnosisSound(), 0u);
  desk->Update(2.0f);
  EXPECT_FALSE(desk->IsDiagnosing());
  EXPECT_EQ(first->GetCourse()->mMachines, (std::vector<int>{kXRay, kCAT}));
  ASSERT_NE(second->GetCourse(), nullptr);
  EXPECT_EQ(second->GetCourse()->mMachines, (std::vector<int>{kCAT, kXRay}));
  EXPECT_EQ(second->GetHealBonus(), 0.0f);
  EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{kXRay, 1}, {kCAT, 2}}));

  // And with both staying: each ends with its own course.
  kaPatient* third = Newcomer(3, {kXRay});
  ASSERT_TRUE(desk->AcceptPatient(third));
  desk->Update(3.0f);
  EXPECT_EQ(second->GetCourse()->mMachines, (std::vector<int>{kCAT, kXRay}));
  ASSERT_NE(third->GetCourse(), nullptr);
  EXPECT_EQ(third->GetCourse()->mMachines, (std::vector<int>{kXRay}));
  EXPECT_EQ(Queued().back(), std::make_pair(kXRay, 3));
}

TEST_F(TriageTest, TheSelectedDeskStandsBeforeThePointAndLightsUp) {
  for (int i = 0; i < kaActionPointTriage::kDeskCount; ++i) {
    if (i == 4) continue;  // a record the object file left empty
    ASSERT_TRUE(
        desk_->SetDesk(i, std::make_unique<kaObjectAnimation>(nullptr, 0.0f, 0.0f, 1.0f, 2, 2, 1),
                       10.0f * float(i), -20.0f));
  }
  EXPECT_FALSE(desk_->SetDesk(7, nullptr, 0.0f, 0.0f));
  EXPECT_FALSE(desk_->SetDesk(-1, nullptr, 0.0f, 0.0f));
  EXPECT_EQ(desk_->GetSelectedDesk(), nullptr);

  desk_->SelectDesk(2);
  kaObjectAnimation* picture = desk_->GetSelectedDesk();
  ASSERT_EQ(picture, desk_->GetDesk(2).GetPicture());
  EXPECT_FLOAT_EQ(picture->GetX(), 400.0f - 20.0f);
  EXPECT_FLOAT_EQ(picture->GetY(), 300.0f + 20.0f);
  EXPECT_TRUE(picture->IsVisible());
  desk_->Update(0.0f);
  EXPECT_EQ(picture->GetCurrentFrame(), 0);
  // Lit while a patient it would take hovers over it, not while diagnosing.
  kaPatient* patient = Newcomer(1, {kXRay});
  desk_->DragOver(patient);
  desk_->Update(0.0f);
  EXPECT_EQ(picture->GetCurrentFrame(), 1);
  ASSERT_TRUE(desk_->AcceptPatient(patient));
  desk_->Update(0.0f);
  EXPECT_EQ(picture->GetCurrentFrame(), 0);

  // Another hospital's desk; the one shown before hides.
  desk_->SelectDesk(6);
  EXPECT_FALSE(picture->IsVisible());
  EXPECT_EQ(desk_->GetSelectedDesk(), desk_->GetDesk(6).GetPicture());
  for (int index : {4, 7, -1, 100}) {
    SCOPED_TRACE(index);
    desk_->SelectDesk(index);
    EXPECT_EQ(desk_->GetSelectedDesk(), nullptr);
    desk_->Update(0.0f);
    desk_->RenderAt(0.0f, 0.0f);
    EXPECT_FALSE(desk_->HitTest(400.0f, 300.0f));
  }
  // A clone has its own copies and no desk selected.
  std::unique_ptr<kaActionPoint> clone = desk_->Clone(20);
  auto* copy = static_cast<kaActionPointTriage*>(clone.get());
  EXPECT_EQ(copy->GetSelectedDesk(), nullptr);
  ASSERT_NE(copy->GetDesk(2).GetPicture(), nullptr);
  EXPECT_NE(copy->GetDesk(2).GetPicture(), desk_->GetDesk(2).GetPicture());
  EXPECT_FLOAT_EQ(copy->GetDesk(2).GetOffsetX(), 20.0f);
  EXPECT_EQ(copy->GetPharmacy(), Pharmacy());
}

}  // namespace
