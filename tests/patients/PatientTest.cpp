/*
 * Drives patients through public calls and hand-fed frame times, then compares health, bill,
 * course, posture and HUD totals with values worked out by hand. A patient gets a course, loses
 * health on timed ticks, has its bill settled and pays into the HUD as its lifecycle moves on; the
 * tests enter this path at different points by setting the lifecycle themselves. The expected
 * numbers rest on the fixture's tuning, such as a one-second cycle and a maximum health of 100, so
 * a change there changes results here. The mother and child tests also cover who deletes whom,
 * since the two hold pointers to each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "PatientTestUtil.h"
#include "patients/kaHealthIndicator.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientFactory.h"
#include "patients/kaPatientMum.h"
#include "scene/kaMovement.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaLevel.h"

namespace {

// Both lists are taken by value and moved in, so a test can write them in braces. Without a second
// argument the bed list stays empty.
std::unique_ptr<kaPatientCourse> Course(std::vector<int> machines, std::vector<int> bed = {}) {
  auto c = std::make_unique<kaPatientCourse>();
  c->mMachines = std::move(machines);
  c->mBed = std::move(bed);
  return c;
}

using PatientTest = PatientFixture;

// With a cycle of 1 s and a damage of 10, each tick takes 10 health. At most one tick is spent per
// Update, however long the frame, and the rest of the time is carried over.
TEST_F(PatientTest, HealthFallsByTicksOnlyWhileWaiting) {
  auto p = records_.Make(0);
  p->SetDamage(10.0f);
  p->Update(2.5f);  // one tick, 1.5 s kept
  EXPECT_FLOAT_EQ(p->GetHealth(), 90.0f);
  p->Update(0.0f);  // the kept time ticks again
  EXPECT_FLOAT_EQ(p->GetHealth(), 80.0f);
  // The second tick left 0.5 s. Adding 0.4 gives 0.9, short of a cycle, and the 0.1 below
  // completes it.
  p->Update(0.4f);
  EXPECT_FLOAT_EQ(p->GetHealth(), 80.0f);
  p->Update(0.1f);
  EXPECT_FLOAT_EQ(p->GetHealth(), 70.0f);

  // Dragged, walking in, or during the tutorial: no loss.
  p->MouseDown(400.0f, 300.0f);
  // Five whole cycles, which would cost 50 health if the patient were waiting. The same loop is
  // repeated for each of the other two states.
  for (int i = 0; i < 5; ++i) p->Update(1.0f);
  EXPECT_FLOAT_EQ(p->GetHealth(), 70.0f);
  p->MouseUp(400.0f, 300.0f);
  p->SetLifecycle(kaPatient::kLifeWalkingIn);
  for (int i = 0; i < 5; ++i) p->Update(1.0f);
  EXPECT_FLOAT_EQ(p->GetHealth(), 70.0f);
  p->SetLifecycle(kaPatient::kLifeInHospital);
  GetTutorial()->SetStep(11200);
  for (int i = 0; i < 5; ++i) p->Update(1.0f);
  EXPECT_FLOAT_EQ(p->GetHealth(), 70.0f);
  // The tutorial has to be closed again, or the loss expected below would stay suspended.
  GetTutorial()->Close();

  // Down to 0 and no further; a heal bonus lifts it to the maximum and no more.
  for (int i = 0; i < 20; ++i) p->Update(1.0f);
  // Seven ticks use up the 70 left; the other thirteen show that health is held at 0.
  EXPECT_FLOAT_EQ(p->GetHealth(), 0.0f);
  p->SetHealBonus(60.0f);
  for (int i = 0; i < 5; ++i) p->Update(1.0f);
  EXPECT_FLOAT_EQ(p->GetHealth(), 100.0f);
  EXPECT_FALSE(p->IsDone());  // no course yet
}

TEST_F(PatientTest, CollapsedPatientPaysTheNegativeBillOnceAfterTheHeartsFade) {
  auto p = records_.Make(0);
  p->SetPendingCourse(Course({3}));
  p->RevealCourse();
  p->AddBill(150.0f);
  p->SetDamage(40.0f);
  // Three ticks of 40 make 120, more than the full 100, so health ends at exactly 0.
  for (int i = 0; i < 3; ++i) p->Update(1.0f);
  ASSERT_FLOAT_EQ(p->GetHealth(), 0.0f);

  // What the floor does when health reaches 0.
  p->SettleBill();
  // At health 0 the bill turns into minus twice its amount: 150 becomes -300. Applied a second
  // time, the same factor would give +600.
  p->SettleBill();  // counts once
  EXPECT_FLOAT_EQ(p->GetBill(), -300.0f);
  // Finishing only starts the fade of the hearts. Until it is over the patient is unpaid and the
  // HUD's money target is untouched.
  p->SetLifecycle(kaPatient::kLifeFinished);
  p->Update(0.1f);
  EXPECT_TRUE(p->GetHearts()->IsFinishing());
  EXPECT_FALSE(p->IsPaid());
  EXPECT_FLOAT_EQ(GetHUD()->GetMoneyTarget(), 0.0f);
  // Two seconds in all, well beyond the half second that a fade from 1 to 0 takes at this speed.
  for (int i = 0; i < 40; ++i) p->Update(0.05f);  // fade at 2 per second
  EXPECT_TRUE(p->IsPaid());
  p->SetLifecycle(kaPatient::kLifeLeaving);
  // Another two seconds, so the points have time to fly off and vanish before the totals and the
  // carrier are checked.
  for (int i = 0; i < 40; ++i) p->Update(0.05f);
  EXPECT_FLOAT_EQ(GetHUD()->GetMoneyTarget(), -300.0f);
  EXPECT_FLOAT_EQ(GetHUD()->GetSatisfactionTarget(), 0.0f);
  // The points flew up and faded out.
  EXPECT_LT(p->GetPointsCarrier()->GetY(), 0.0f);
  EXPECT_FLOAT_EQ(p->GetPointsCarrier()->GetAlpha(), 0.0f);
}

// Skipping the finished state means there is no fade to wait for: a single short update pays. The
// course is unfinished and health is above 0, so the bill keeps its plain 50, and the health of 80
// goes to satisfaction.
TEST_F(PatientTest, LeavingWithoutTheResultPaysAtOnce) {
  GetHUD()->SetSatisfactionMaximum(500.0f);
  auto p = records_.Make(0);
  p->SetCourse(Course({3}));
  p->AddBill(50.0f);
  p->SetHealth(80.0f);
  p->SetLifecycle(kaPatient::kLifeLeaving);
  p->Update(0.01f);
  EXPECT_TRUE(p->IsPaid());
  EXPECT_FLOAT_EQ(GetHUD()->GetMoneyTarget(), 50.0f);
  EXPECT_FLOAT_EQ(GetHUD()->GetSatisfactionTarget(), 80.0f);
}

// A pending course is invisible to GetCourse and does not make the patient done. RevealCourse
// moves it over and leaves the pending slot empty.
TEST_F(PatientTest, CourseAdvancesToDone) {
  auto p = records_.Make(0);
  p->SetPendingCourse(Course({3, 20}));
  EXPECT_EQ(p->GetCourse(), nullptr);
  EXPECT_FALSE(p->IsDone());
  p->RevealCourse();
  EXPECT_EQ(p->GetPendingCourse(), nullptr);
  EXPECT_EQ(GetCourseMachine(p->GetCourse()), 3);
  kaPatient::AdvanceCourse(p.get());
  EXPECT_EQ(GetCourseMachine(p->GetCourse()), 20);
  EXPECT_FALSE(p->IsDone());
  kaPatient::AdvanceCourse(p.get());
  EXPECT_TRUE(p->IsDone());
  // Advancing a finished course must change nothing: the step stays at 2, the length of the list,
  // and does not run past its end.
  kaPatient::AdvanceCourse(p.get());
  EXPECT_EQ(p->GetCourse()->mStep, 2);
  // A finished course shows no balloon.
  p->ShowBalloon();
  EXPECT_FLOAT_EQ(p->GetBalloonTimeLeft(), 0.0f);

  // A 0 entry ends the course early.
  auto q = records_.Make(1);
  // One advance moves from 3 onto the 0, which counts as the end, so the 20 is never served.
  q->SetCourse(Course({3, 0, 20}));
  kaPatient::AdvanceCourse(q.get());
  EXPECT_TRUE(q->IsDone());
}

// StartBedMode replaces the entries of 1 in the bed list with random kinds from 1 to 4, different
// from each other, and leaves other entries such as the 5 alone.
TEST_F(PatientTest, BedModeDrawsDistinctKindsAndServesTheBedListFirst) {
  for (int seed = 1; seed <= 20; ++seed) {
    // Twenty fixed seeds try many draws yet make each failure repeatable.
    hge_->Random_Seed(seed);
    auto p = records_.Make(0);
    p->SetCourse(Course({1, 3}, {1, 1, 5}));
    kaPatient::StartBedMode(p.get());
    const std::vector<int>& bed = p->GetCourse()->mBed;
    ASSERT_EQ(bed.size(), 3u);
    EXPECT_NE(bed[0], bed[1]);
    for (int i = 0; i < 2; ++i) {
      EXPECT_GE(bed[size_t(i)], 1);
      EXPECT_LE(bed[size_t(i)], 4);
    }
    EXPECT_EQ(bed[2], 5);
    // Two advances use up the two drawn entries and leave the 5 to be served, so bed mode is still
    // on. The third ends bed mode without moving the machine step, and only the fourth goes from
    // machine 1 to 3.
    kaPatient::AdvanceCourse(p.get());
    kaPatient::AdvanceCourse(p.get());
    EXPECT_TRUE(p->IsBedMode());
    EXPECT_EQ(GetCourseMachine(p->GetCourse()), 1);
    kaPatient::AdvanceCourse(p.get());
    EXPECT_FALSE(p->IsBedMode());
    EXPECT_EQ(GetCourseMachine(p->GetCourse()), 1);  // the step waits for the bed list
    kaPatient::AdvanceCourse(p.get());
    EXPECT_EQ(GetCourseMachine(p->GetCourse()), 3);
  }
  // More random entries than kinds still gives kinds 1 to 4.
  auto p = records_.Make(0);
  // Five entries cannot all differ when there are four kinds, so the draw must accept repeats
  // instead of searching on for an unused one.
  p->SetCourse(Course({1}, {1, 1, 1, 1, 1}));
  kaPatient::StartBedMode(p.get());
  for (int entry : p->GetCourse()->mBed) {
    EXPECT_GE(entry, 1);
    EXPECT_LE(entry, 4);
  }
}

// The factor depends on health and on whether the course is done. For a bill of 200, a finished
// course gives x1 at health 20, x1.5 at 25 and 45, x2.5 at 75 and 90, and x3 at 95 and 100. An
// unfinished one at 50 gives x1. Health 0 gives x-2 either way.
TEST_F(PatientTest, BillIsScaledByHealthWhenTheCourseIsDone) {
  struct Case {
    float health;
    bool finished;
    float expected;
  };
  const Case cases[] = {
      {45.0f, true, 300.0f}, {95.0f, true, 600.0f},  {0.0f, true, -400.0f},
      {50.0f, false, 200.0f}, {90.0f, true, 500.0f}, {25.0f, true, 300.0f},
      {20.0f, true, 200.0f},  {75.0f, true, 500.0f}, {100.0f, true, 600.0f},
      {0.0f, false, -400.0f},
  };
  for (const Case& c : cases) {
    auto p = records_.Make(0);
    p->SetCourse(Course({3}));
    // The course has one machine, so a single advance finishes it.
    if (c.finished) kaPatient::AdvanceCourse(p.get());
    p->SetHealth(c.health);
    p->AddBill(200.0f);
    p->SettleBill();
    EXPECT_FLOAT_EQ(p->GetBill(), c.expected) << "health " << c.health;
    // A repeated settlement must not scale the result again; 600 at full health would become 1800.
    p->SettleBill();
    EXPECT_FLOAT_EQ(p->GetBill(), c.expected) << "settled twice, health " << c.health;
  }
}

// The lookup has to reach patients on each floor, a child held by its mother and the patient in
// the ambulance. Numbering relies on it, since a number still in use anywhere must not be given
// out twice.
TEST_F(PatientTest, NumbersAreFoundWhereverThePatientIsAndReusedOnlyWhenFree) {
  EXPECT_EQ(FindPatient(0), nullptr);  // no session
  GetGame()->CreateFloors(2);
  kaLevel* ground = GetGame()->GetFloor(0);
  kaLevel* upper = GetGame()->GetFloor(1);
  // The floor takes a raw pointer, so the unique_ptr lets go here. Removal further down hands the
  // patient back without deleting it, which is why the test deletes it itself.
  kaPatient* first = records_.Make(0).release();
  ground->AddPatient(first);
  // A mother (number above the ids) carrying child 1 on the upper floor.
  auto* mum = new kaPatientMum(10, &records_.kind, kaPatient::kKindMother, 300, 300, &records_.head,
                               records_.balloon, records_.icons, nullptr);
  // The child is never added to a floor, so it can be found only through its mother.
  auto* child = new kaPatientChild(1, &records_.kind, kaPatient::kKindChild, 0, 0, &records_.head,
                                   records_.balloon, records_.icons, nullptr);
  mum->SetChild(child);
  upper->AddPatient(mum);
  // The ambulance brings patient 2.
  GetAmbulance()->SetPatient(records_.Make(2));

  EXPECT_EQ(FindPatient(0), first);
  EXPECT_EQ(FindPatient(1), child);
  EXPECT_EQ(FindPatient(2), GetAmbulance()->GetPatient());
  EXPECT_EQ(FindPatient(10), mum);
  EXPECT_EQ(FindPatient(5), nullptr);

  kaPatientFactory* factory = GetPatientFactory();
  // PatientMaxId is 3 in the tuning, so only 0, 1 and 2 can be given out. The mother's 10 lies
  // outside that range and takes no number away.
  EXPECT_EQ(factory->NextPatientNumber(), -1);  // 0, 1 and 2 are all in use
  ground->RemovePatient(first);
  delete first;
  EXPECT_EQ(FindPatient(0), nullptr);
  EXPECT_EQ(factory->NextPatientNumber(), 0);
  // The fixture's TearDown does not delete the factory, so the test that made it has to.
  DeletePatientFactory();
}

// A move of 300 pixels in no time would make a speed of distance over time infinite or NaN, and
// that would then spread into the position.
TEST_F(PatientTest, SwingStaysFiniteAtZeroFrameTime) {
  auto p = records_.Make(0);
  p->MouseDown(400.0f, 300.0f);
  p->MouseMove(700.0f, 300.0f);
  p->Update(0.0f);
  EXPECT_TRUE(std::isfinite(p->GetSwingSpeed()));
  EXPECT_TRUE(std::isfinite(p->GetX()));

  // A steady drag to the right builds up to the full swing and holds its last
  // frame; standing still decays to the first frame without swinging over.
  for (int i = 0; i < 10; ++i) {
    // The target is set from the patient's current x, so each step asks for 50 pixels more. The
    // swing speed ends at MaxDragSpeed, 2000, and goes no higher.
    p->MouseMove(p->GetX() + 50.0f, 300.0f);
    p->Update(0.1f);
  }
  EXPECT_FLOAT_EQ(p->GetSwingSpeed(), 2000.0f);
  EXPECT_EQ(p->GetBodyAnimation()->GetCurrentFrame(), 3);
  // The swing loses 4000 per second, so 0.25 s takes it from 2000 to 1000. The formula then gives
  // 2.0, which is frame 2.
  p->Update(0.25f);  // half way down: 1000 / 2000 x 3 + 0.5
  EXPECT_EQ(p->GetBodyAnimation()->GetCurrentFrame(), 2);
  // Half a second could take off 2000 while only 1000 is left. The speed must stop at 0, as going
  // below would swing and mirror the figure the other way.
  for (int i = 0; i < 10; ++i) p->Update(0.05f);
  EXPECT_FLOAT_EQ(p->GetSwingSpeed(), 0.0f);
  // Starts as true so that the check below passes only if GetFlip really writes false.
  bool flipped = true, flipY = true;
  p->GetBodyAnimation()->GetSprite()->GetFlip(&flipped, &flipY);
  EXPECT_FALSE(flipped);
  EXPECT_EQ(p->GetBodyAnimation()->GetCurrentFrame(), 0);
  p->Update(0.0f);
  EXPECT_TRUE(std::isfinite(p->GetSwingSpeed()));
}

// The same call is made in two lifecycles. Inside the hospital the destination is used as given
// and the posture stays standing. Walking in turns the line to it by 0.1 radians, so 100 pixels to
// the right also lead 100 x sin 0.1, about 10 pixels, down.
TEST_F(PatientTest, WalkingInTurnsTheDestinationAWalkInsideGoesStraight) {
  auto p = records_.Make(0, 0, 400.0f, 300.0f);
  p->MoveTo(500.0f, 300.0f);
  EXPECT_FLOAT_EQ(p->GetMovement()->GetDestinationY(), 300.0f);
  EXPECT_EQ(p->GetPosture(), kaPatient::kPostureStanding);

  p->SetLifecycle(kaPatient::kLifeWalkingIn);
  p->MoveTo(500.0f, 300.0f);
  EXPECT_NEAR(p->GetMovement()->GetDestinationY(), 300.0f + 100.0f * std::sin(0.1f), 0.01f);
  EXPECT_EQ(p->GetPosture(), kaPatient::kPostureWalking);
  EXPECT_EQ(p->GetBodyAnimationIndex(), 3);  // right and down
  // Limited to 200 steps, 4 s in all, so a walk that never ended would fail the check below and
  // not hang the test.
  for (int i = 0; i < 200 && p->IsMoving(); ++i) p->Update(0.02f);
  EXPECT_FALSE(p->IsMoving());
  EXPECT_FALSE(p->HitTest(p->GetX(), p->GetY()));  // not while walking in
}

TEST_F(PatientTest, MirroredHitTestLeavesTheFigureAsItWas) {
  auto p = records_.Make(0);
  p->Update(0.0f);
  kaObjectAnimation* head = p->GetHeadAnimation();
  ASSERT_NE(head, nullptr);
  // Taken before the mirrored test, which may shift and flip the parts while it works but must put
  // each of them back.
  const float hx = head->GetX(), px = p->GetHeadX(), heartsX = p->GetHearts()->GetX();
  EXPECT_TRUE(p->HitTest(head->GetX(), head->GetY()));
  // The result does not matter here; only what the call leaves behind is checked.
  p->HitTestMirrored(head->GetX(), head->GetY(), true);
  bool fx = true, fy = true;
  head->GetSprite()->GetFlip(&fx, &fy);
  EXPECT_FALSE(fx);
  p->GetBodyAnimation()->GetSprite()->GetFlip(&fx, &fy);
  EXPECT_FALSE(fx);
  EXPECT_FLOAT_EQ(head->GetX(), hx);
  EXPECT_FLOAT_EQ(p->GetHeadX(), px);
  EXPECT_FLOAT_EQ(p->GetHearts()->GetX(), heartsX);
}

TEST_F(PatientTest, RainOverlayOpensOnceClosesOnlyWhenOpenAndGoes) {
  auto p = records_.Make(0);
  p->CloseRainOverlay();
  EXPECT_EQ(p->GetRainState(), kaPatient::kRainNone);
  EXPECT_EQ(p->GetRainOverlay(), nullptr);
  p->OpenRainOverlay();
  kaObjectAnimation* overlay = p->GetRainOverlay();
  ASSERT_NE(overlay, nullptr);
  // Opening again while open keeps the same overlay object and does not make a second one.
  p->OpenRainOverlay();
  EXPECT_EQ(p->GetRainOverlay(), overlay);
  for (int i = 0; i < 20; ++i) p->Update(0.05f);
  EXPECT_EQ(p->GetRainState(), kaPatient::kRainOpen);
  p->CloseRainOverlay();
  EXPECT_EQ(p->GetRainState(), kaPatient::kRainClosing);
  // Stops at the very step on which the state returns to none. The overlay object outlives that
  // moment, and the check below needs it; a longer run would let it go, as the end of the test
  // shows.
  for (int i = 0; i < 6 && p->GetRainState() != kaPatient::kRainNone; ++i) p->Update(0.05f);
  EXPECT_EQ(p->GetRainState(), kaPatient::kRainNone);
  // Opened again while the old one still fades out: it is replaced.
  ASSERT_NE(p->GetRainOverlay(), nullptr);
  p->OpenRainOverlay();
  EXPECT_EQ(p->GetRainState(), kaPatient::kRainOpening);
  for (int i = 0; i < 20; ++i) p->Update(0.05f);
  p->CloseRainOverlay();
  for (int i = 0; i < 40; ++i) p->Update(0.05f);
  EXPECT_EQ(p->GetRainOverlay(), nullptr);
}

// While she carries the child, health, bill and being done are read from it. Once it is handed out
// she answers with her own full health and is never done, and taking it back restores the link.
TEST_F(PatientTest, MotherStandsInForTheChildSheCarries) {
  auto mum = std::make_unique<kaPatientMum>(10, &records_.kind, kaPatient::kKindMother, 400, 300,
                                            &records_.head, records_.balloon, records_.icons,
                                            nullptr);
  auto* child = new kaPatientChild(1, &records_.kind, kaPatient::kKindChild, 0, 0, &records_.head,
                                   records_.balloon, records_.icons, nullptr);
  mum->SetChild(child);
  EXPECT_EQ(child->mMum, mum.get());
  EXPECT_EQ(child->GetPosture(), kaPatient::kPostureHeld);
  // Set on the child alone, so the values read from the mother below can only come from the child.
  child->SetHealth(60.0f);
  child->AddBill(80.0f);
  child->SetCourse(Course({3}));
  EXPECT_FLOAT_EQ(mum->GetHealth(), 60.0f);
  EXPECT_FLOAT_EQ(mum->GetBill(), 80.0f);
  EXPECT_FALSE(mum->IsDone());
  mum->Update(0.1f);
  // Her update also places the held child, at her own x of 400 plus the offset for the way she
  // holds it.
  EXPECT_FLOAT_EQ(child->GetX(), 400.0f + mum->GetChildOffsetX());
  EXPECT_FALSE(mum->GetHearts()->IsVisible());

  // Handed out at a chair: she answers for herself, cannot be picked, never done.
  mum->HandOutChild();
  EXPECT_FLOAT_EQ(mum->GetHealth(), 100.0f);
  EXPECT_FALSE(mum->HitTest(mum->GetX(), mum->GetY()));
  EXPECT_FALSE(mum->IsDone());
  // She never loses health nor pays.
  mum->SetDamage(50.0f);
  // Five cycles at 50 would empty an ordinary patient more than twice over.
  for (int i = 0; i < 5; ++i) mum->Update(1.0f);
  EXPECT_FLOAT_EQ(mum->GetHealth(), 100.0f);

  // The finished child comes back: she is done.
  kaPatient::AdvanceCourse(child);
  mum->TakeChildBack();
  EXPECT_TRUE(mum->HasChild());
  EXPECT_TRUE(mum->IsDone());
  EXPECT_EQ(child->GetPosture(), kaPatient::kPostureHeld);
  // Deleting her deletes the child she holds (the sanitizer checks for leaks).
  mum.reset();
}

// Once the child is out on the floor neither owns the other, and either may be deleted first. Each
// destructor must therefore clear the partner's pointer; both orders are tried.
TEST_F(PatientTest, MotherAndChildOutOnTheFloorUnlink) {
  auto* mum = new kaPatientMum(10, &records_.kind, kaPatient::kKindMother, 400, 300, &records_.head,
                               records_.balloon, records_.icons, nullptr);
  auto* child = new kaPatientChild(1, &records_.kind, kaPatient::kKindChild, 0, 0, &records_.head,
                                   records_.balloon, records_.icons, nullptr);
  mum->SetChild(child);
  mum->HandOutChild();
  // Without the factory's kind 7 and head 5 the exit look cannot change.
  EXPECT_FALSE(mum->SetExit(3, 0, 12));
  EXPECT_FALSE(mum->IsChildTakenAway());
  delete mum;  // the child lives on, out on the floor
  EXPECT_EQ(child->mMum, nullptr);
  // With a stale pointer to the deleted mother, this update could touch freed memory.
  child->Update(0.1f);

  auto* mum2 = new kaPatientMum(11, &records_.kind, kaPatient::kKindMother, 400, 300,
                                &records_.head, records_.balloon, records_.icons, nullptr);
  mum2->SetChild(child);
  mum2->HandOutChild();
  // The same child is used again, so this also shows that an orphaned child can be given to
  // another mother.
  delete child;  // the floor deleted the child first
  EXPECT_EQ(mum2->GetChild(), nullptr);
  EXPECT_FALSE(mum2->IsDone());
  delete mum2;
}

}  // namespace
