// The chains step by step, driven by the events and states the other
// classes report: each moves exactly one step on, waits for a patient's
// walk or balloon where the table says, and a chain closes when it ends.
// The angry-patient chain interrupts any step once per profile.
#include <gtest/gtest.h>

#include <functional>

#include "TutorialTestUtil.h"
#include "scene/kaMovementLinear.h"
#include "staff/kaNurse.h"

namespace {

// Each test picks a hospital and a stage, starts the day's chain, and then calls the tutorial's
// event methods directly instead of playing the game. Points and patients are props whose state
// the tutorial reads, and GetStep tells how far the chain has come. Most of the chains run through
// Play, which acts, ticks once and checks the step. State carries over from beat to beat, so the
// beats of a list cannot be reordered or run alone.
class TutorialChainTest : public TutorialFixture {
 protected:
  // The patient walks somewhere for a while.
  static void Walk(kaPatient* patient) {
    // Tick updates the mouse and the tutorial but not the patient, so a test ends the walk itself
    // with Arrive.
    patient->SetMovement(
        std::make_unique<kaMovementLinear>(patient->GetX() + 50.0f, patient->GetY(), 10.0f));
  }
  static void Arrive(kaPatient* patient) { patient->SetMovement(nullptr); }
  void StartDay(int hospital, int stage) {
    // The hospital counts from 0 and the stage from 1, and both must be set before StartStage
    // chooses the chain. They show in the step number: hospital 1 with stage 5 starts at 12500,
    // hospital 2 with stage 1 at 13101.
    GetGame()->SetHospitalIndex(hospital);
    GetHUD()->GetStars().lit = stage;
    tutorial_->StartStage();
  }

  struct Beat {
    const char* what;
    std::function<void()> act;
    int step;  // the step shown afterwards; 0: the tutorial has closed
  };
  void Play(const std::vector<Beat>& beats) {
    for (const Beat& beat : beats) {
      SCOPED_TRACE(beat.what);
      beat.act();
      // Some steps move on in the event call itself, others only when an update finds a walk
      // ended, a balloon settled or a point cleaned. One Tick after each act covers both kinds.
      Tick();
      if (beat.step) {
        // A failed ASSERT returns from Play only. The test body goes on after it, so later
        // failures may merely follow from the first one.
        ASSERT_TRUE(tutorial_->IsActive());
        ASSERT_EQ(tutorial_->GetStep(), beat.step);
      } else {
        ASSERT_FALSE(tutorial_->IsActive());
      }
    }
  }
};

TEST_F(TutorialChainTest, TheFirstDayLeadsFromTheChairToTheClock) {
  AddPatients(3);
  kaPatient* p0 = FindPatient(0);
  kaPatient* p1 = FindPatient(1);
  kaPatient* p2 = FindPatient(2);
  // Point adds a new point at every call, so the pointers are kept: the couch made dirty later
  // must be the same one the patient was treated on.
  TutorialTestPoint* chair = Point(2);
  TutorialTestPoint* desk = Point(7);
  TutorialTestPoint* couch = Point(4);
  TutorialTestPoint* laundry = Point(10);
  TutorialTestPoint* bay = Point(12);
  // A beat that does nothing still ticks, which shows that an update alone does not move the step.
  const auto nothing = [] {};
  StartDay(0, 1);
  // The first row is never shown: the chain starts at its next one.
  EXPECT_EQ(tutorial_->GetStep(), 11101);
  EXPECT_EQ(tutorial_->GetWindow()->GetText(), GetStringTable()->GetString(L"Tutorial1.1.1.1"));
  Play({
      {"OK", [&] { PressOk(); }, 11102},
      {"patient 0 sits down by itself, still walking",
       [&] {
         // No drop is reported here. The tutorial has to notice the seated patient from its state,
         // and the movement keeps the step at 11102 until Arrive removes it.
         Walk(p0);
         chair->AcceptPatient(p0);
         p0->SetCurrentActionPoint(chair);
       },
       11102},
      {"and arrives", [&] { Arrive(p0); }, 11103},
      {"OK", [&] { PressOk(); }, 11104},
      {"OK", [&] { PressOk(); }, 11105},
      {"dropped on a chair is not the desk", [&] { tutorial_->OnPatientDropped(chair, p0); },
       11105},
      {"patient 1 on the desk is not patient 0", [&] { tutorial_->OnPatientDropped(desk, p1); },
       11105},
      {"patient 0 on the desk, walking",
       [&] {
         Walk(p0);
         tutorial_->OnPatientDropped(desk, p0);
       },
       11105},
      {"at the desk", [&] { Arrive(p0); }, 11106},
      {"diagnosed", [&] { tutorial_->OnActionPointUsed(desk, p0); }, 11107},
      {"on the couch", [&] { tutorial_->OnPatientDropped(couch, p0); }, 11108},
      {"treated", [&] { tutorial_->OnActionPointUsed(couch, p0); }, 11109},
      {"OK", [&] { PressOk(); }, 11110},
      {"the couch is still clean", nothing, 11110},
      {"dirty", [&] { couch->dirty = true; }, 11110},
      {"cleaned", [&] { couch->dirty = false; }, 11111},
      {"the nurse at the couch", [&] { tutorial_->OnNurseArrived(couch); }, 11111},
      {"at the laundry", [&] { tutorial_->OnNurseArrived(laundry); }, 11112},
      {"patient 1 treated on the couch", [&] { tutorial_->OnActionPointUsed(couch, p1); }, 11113},
      {"OK", [&] { PressOk(); }, 11114},
      {"OK", [&] { PressOk(); }, 11115},
      {"patient 2 diagnosed", [&] { tutorial_->OnActionPointUsed(desk, p2); }, 11115},
      {"its balloon", [&] { ShowBalloon(p2); }, 11116},
      {"OK", [&] { PressOk(); }, 11117},
      // A session without a clock has no time left: the last quarter at once.
      {"patient 2 to the ambulance, and the time runs out",
       [&] {
         tutorial_->OnPatientDropped(bay, p2);
         // This is checked inside the beat because 11118 is gone after Play's Tick: the drop moves
         // 11117 to 11118, and the update then moves it to 11119.
         EXPECT_EQ(tutorial_->GetStep(), 11118);
       },
       11119},
      {"OK: the end", [&] { PressOk(); }, 0},
  });
  // The clock's arrow was the last; the window flies out, then it is over.
  for (int i = 0; i < 600 && tutorial_->IsClosing(); ++i) Tick();
  // The loop gives up after 600 ticks, ten seconds of game time, so a window that never finishes
  // flying out fails here instead of hanging the test.
  EXPECT_FALSE(tutorial_->IsClosing());
  EXPECT_TRUE(tutorial_->GetArrows().empty());
}

TEST_F(TutorialChainTest, TheNurseIsLedFromTheBedToTheLaundry) {
  AddPatients(1);
  TutorialTestPoint* bed = Point(1);
  TutorialTestPoint* laundry = Point(10);
  TutorialTestPoint* pharmacy = Point(11);
  kaNurse nurse(0.0f, 0.0f);
  StartDay(0, 2);
  EXPECT_EQ(tutorial_->GetStep(), 11200);
  EXPECT_EQ(tutorial_->GetWindow()->GetState(), kaMessageBox::kClosed) << "no window";
  Play({
      {"a bed treatment ends", [&] { tutorial_->OnActionPointUsed(bed, FindPatient(0)); }, 11201},
      {"OK", [&] { PressOk(); }, 11202},
  });
  // The arrow points at the bed it remembered.
  ASSERT_EQ(tutorial_->GetArrows().size(), 1u);
  float x = 0, y = 0;
  ASSERT_TRUE(tutorial_->GetArrowTip(tutorial_->GetArrows().back(), &x, &y));
  EXPECT_NEAR(x, bed->GetX(), 15.0f);
  // The bed is the first point made, so Point puts it at 101.5, 310. The tip is expected 50 above
  // that, near 101.5, 260, give or take 15.
  EXPECT_NEAR(y, bed->GetY() - 50.0f, 15.0f);
  EXPECT_FALSE(tutorial_->MayNurseWalkTo(pharmacy, &nurse));
  // Asking is itself the event: no Tick runs in between, yet the allowed question turns 11202 into
  // 11203. The refused pharmacy is therefore asked about first, while the step is still the old
  // one.
  EXPECT_TRUE(tutorial_->MayNurseWalkTo(bed, &nurse));
  EXPECT_EQ(tutorial_->GetStep(), 11203);
  EXPECT_TRUE(tutorial_->MayNurseWalkTo(laundry, &nurse));
  Play({
      {"she reaches the laundry", [&] { tutorial_->OnNurseArrived(laundry); }, 11205},
      {"OK: the end", [&] { PressOk(); }, 0},
  });
}

TEST_F(TutorialChainTest, ThePatientWithTheBedSeriesAndTheXRayLesson) {
  AddPatients(3);
  kaPatient* plain = FindPatient(0);
  kaPatient* series = FindPatient(1);
  series->GetCourse()->mMachines = {1, 0};
  // The two patients differ at the front of this list: the series begins with 0, while the plain
  // patient's list begins with 2 and leaves the step at 11500.
  series->GetCourse()->mBed = {0, 2};
  plain->GetCourse()->mBed = {2};
  TutorialTestPoint* bed = Point(1);
  TutorialTestPoint* xray = Point(3);
  TutorialTestPoint* desk = Point(7);
  StartDay(0, 5);
  Play({
      {"a bed list not starting with 0", [&] { tutorial_->OnActionPointUsed(bed, plain); }, 11500},
      {"the nurse arrives at a bed holding the series",
       [&] {
         // The nurse's event names only the point, so the patient must already be in the bed for
         // the tutorial to find it there.
         bed->AcceptPatient(series);
         tutorial_->OnNurseArrived(bed);
       },
       11500},
      {"its balloon", [&] { ShowBalloon(series); }, 11501},
      {"OK", [&] { PressOk(); }, 11502},
      {"OK: the end", [&] { PressOk(); }, 0},
  });

  kaPatient* lesson = FindPatient(2);
  // The numbers are point types in the order of treatment, closed by 0: first the X-ray, 3, then
  // the bed, 1. The other patient's course begins with 4 and must not start the lesson.
  lesson->GetCourse()->mMachines = {3, 1, 0};
  plain->GetCourse()->mMachines = {4, 0};
  StartDay(0, 6);
  Play({
      {"a course without the X-ray first", [&] { tutorial_->OnActionPointUsed(desk, plain); },
       11600},
      {"the X-ray first", [&] { tutorial_->OnActionPointUsed(desk, lesson); }, 11600},
      {"its balloon", [&] { ShowBalloon(lesson); }, 11601},
      {"another patient's X-ray", [&] { tutorial_->OnActionPointUsed(xray, plain); }, 11601},
      {"the lesson's X-ray", [&] { tutorial_->OnActionPointUsed(xray, lesson); }, 11602},
      {"its bed", [&] { tutorial_->OnActionPointUsed(bed, lesson); }, 11603},
  });
}

TEST_F(TutorialChainTest, WithoutAnXRayAndABedTheSixthDayHasNoLesson) {
  // Only the X-ray is added. Without a bed beside it the chain does not start.
  Point(3);
  StartDay(0, 6);
  EXPECT_FALSE(tutorial_->IsActive());
  // No Tick has run since StartDay, so the closing is still under way although the tutorial is
  // already inactive.
  EXPECT_TRUE(tutorial_->IsClosing());
}

TEST_F(TutorialChainTest, DaysWithoutAChainCloseAtOnce) {
  for (int stage : {4, 7}) {
    StartDay(0, stage);
    EXPECT_FALSE(tutorial_->IsActive()) << stage;
  }
  StartDay(1, 5);
  EXPECT_TRUE(tutorial_->IsActive());
  EXPECT_EQ(tutorial_->GetStep(), 12500);
  // Endless days have no tutorial.
  tutorial_->Close();
  GetGame()->SetMode(kaGame::kModeEndless);
  StartDay(0, 1);
  EXPECT_FALSE(tutorial_->IsActive());
}

TEST_F(TutorialChainTest, TheUpperFloorChainWaitsForBothHalves) {
  GetGame()->CreateFloors(2);
  AddPatients(1);
  kaPatient* p0 = FindPatient(0);
  TutorialTestPoint* desk = Point(7);
  TutorialTestPoint* elevator = Point(8);
  // Point puts everything on floor 0, this machine too. The steps below still accept its events,
  // so they do not depend on where it stands.
  TutorialTestPoint* physio = Point(19);
  // Step 13105 waits until floor 1 is shown, so the day has to begin with the ground floor in
  // view.
  GetGame()->ResetToGroundFloor();
  StartDay(2, 1);
  EXPECT_EQ(tutorial_->GetStep(), 13101);
  Play({
      {"diagnosed", [&] { tutorial_->OnActionPointUsed(desk, p0); }, 13101},
      {"balloon", [&] { ShowBalloon(p0); }, 13102},
      {"OK", [&] { PressOk(); }, 13103},
      {"into the elevator", [&] { tutorial_->OnPatientDropped(elevator, p0); }, 13104},
      {"OK", [&] { PressOk(); }, 13105},
      {"the ground floor is still shown", [] {}, 13105},
  });
  GetGame()->GoToFloor(1);
  for (int i = 0; i < 600 && GetGame()->IsCameraMoving(); ++i) {
    // Tick does not call the game's Update, so the camera's move between the floors is driven
    // here.
    GetGame()->Update(kDt);
    Tick();
  }
  Play({
      {"floor 1 at rest", [] {}, 13106},
      {"OK", [&] { PressOk(); }, 13107},
      {"the shelf of the ground floor", [&] { tutorial_->OnPrescriptionShelved(0, 0); }, 13107},
      {"the first half: the shelf upstairs", [&] { tutorial_->OnPrescriptionShelved(1, 0); },
       13107},
  });
  // The first half is only noted and the step stays at 13107. The shelf on floor 0 was reported
  // before it and did not count.
  EXPECT_TRUE(tutorial_->IsOtherHalfDone());
  // The angry patient comes in between; the half stays reported.
  tutorial_->StartAngryPatient();
  EXPECT_EQ(tutorial_->GetStep(), kaTutorial::kFirstAngryStep);
  // The first three presses lead through the angry chain's steps, and the fourth returns to the
  // interrupted one.
  for (int i = 0; i < 4; ++i) PressOk();
  Play({
      {"back where it was", [] {}, 13107},
      {"the second half: on the machine", [&] { tutorial_->OnPatientDropped(physio, p0); }, 13108},
      {"treated", [&] { tutorial_->OnActionPointUsed(physio, p0); }, 13109},
      {"the course not over yet", [&] { tutorial_->OnActionPointUsed(physio, p0); }, 13109},
      {"the course over",
       [&] {
         // A list that begins with 0 means that no treatment is left. The same event one beat
         // earlier, with the course unfinished, kept 13109.
         p0->GetCourse()->mMachines = {0};
         tutorial_->OnActionPointUsed(physio, p0);
       },
       13110},
      {"OK: the end", [&] { PressOk(); }, 0},
  });
}

TEST_F(TutorialChainTest, TheThirdFloorChainIsLedByTheElevator) {
  GetGame()->CreateFloors(3);
  AddPatients(2);
  kaPatient* p0 = FindPatient(0);
  TutorialTestPoint* desk = Point(7);
  TutorialTestPoint* elevator = Point(8);
  StartDay(5, 1);
  Play({
      {"diagnosed", [&] { tutorial_->OnActionPointUsed(desk, p0); }, 16102},
      {"into the elevator", [&] { tutorial_->OnPatientDropped(elevator, p0); }, 16103},
  });
  // The refused calls come first because the accepted one moves the step at once, without a Tick.
  // Floors count from 0, so the third floor is 2; another patient, or the right patient bound for
  // floor 1, is turned away.
  EXPECT_FALSE(tutorial_->OnElevatorCall(FindPatient(1), 2));
  EXPECT_FALSE(tutorial_->OnElevatorCall(p0, 1));
  EXPECT_TRUE(tutorial_->OnElevatorCall(p0, 2));
  EXPECT_EQ(tutorial_->GetStep(), 16104);
}

TEST_F(TutorialChainTest, AWaitForAPatientWhoLeftEndsWithoutTouchingIt) {
  AddPatients(1);
  kaPatient* p0 = FindPatient(0);
  StartDay(0, 1);
  tutorial_->SetStep(11105);
  Walk(p0);
  tutorial_->OnPatientDropped(Point(7), p0);
  Tick();
  ASSERT_TRUE(tutorial_->IsWaiting());
  // The wait is kept by the patient's number, which can still be looked up after the patient
  // itself is gone.
  ASSERT_EQ(tutorial_->GetWaitPatient(), 0);
  // It leaves and is deleted: the wait ends and the chain goes on.
  GetGame()->GetFloor(0)->RemovePatient(p0);
  // The patient is taken off the floor and out of the game's lookup before it is deleted, so that
  // the next update cannot reach a dangling pointer.
  GetGame()->ForgetPatient(0);
  delete p0;
  Tick();
  EXPECT_FALSE(tutorial_->IsWaiting());
  // A patient who cannot be found counts as arrived; otherwise the chain would stay at 11105 for
  // good.
  EXPECT_EQ(tutorial_->GetStep(), 11106);
  // An arrow over a patient who is not there is not drawn.
  tutorial_->Reset();
  tutorial_->SetStep(11103);
  // The arrow still exists. It is its tip that has no place without patient 0, so nothing is lit
  // in a frame that draws the arrows alone.
  ASSERT_EQ(tutorial_->GetArrows().size(), 1u);
  float x = 0, y = 0;
  EXPECT_FALSE(tutorial_->GetArrowTip(tutorial_->GetArrows().back(), &x, &y));
  Frame([&] { tutorial_->RenderArrows(); });
  EXPECT_EQ(LitPixels(), 0);
}

TEST_F(TutorialChainTest, TheAngryPatientChainOncePerProfile) {
  AddPatients(1);
  kaPatient* p0 = FindPatient(0);
  // While inactive: the chain, then inactive again.
  tutorial_->StartAngryPatient();
  EXPECT_EQ(tutorial_->GetStep(), 30001);
  // A return step of -1 means that nothing was interrupted, so the last OK closes the tutorial
  // instead of going back.
  EXPECT_EQ(tutorial_->GetReturnStep(), -1);
  // The mark is set when the chain starts, not when it ends, so a chain broken off halfway also
  // counts as seen.
  EXPECT_EQ(GetProfileStore()->GetInt(L"DoneAngryPatientTutorial"), 1);
  EXPECT_EQ(tutorial_->GetWindow()->GetText(), GetStringTable()->GetString(L"Tutorial3.0.0.1"));
  for (int step = 30002; step <= 30004; ++step) {
    PressOk();
    EXPECT_EQ(tutorial_->GetStep(), step);
  }
  PressOk();
  EXPECT_FALSE(tutorial_->IsActive());

  // Never again for this player, in this game or the next.
  tutorial_->StartAngryPatient();
  EXPECT_FALSE(tutorial_->IsActive());
  DeleteTutorial();
  // The old pointer is dead after DeleteTutorial and must be fetched again. The new object still
  // refuses the chain, which shows that the memory lies in the profile.
  tutorial_ = GetTutorial();
  tutorial_->SetStep(11105);
  tutorial_->StartAngryPatient();
  EXPECT_EQ(tutorial_->GetStep(), 11105);

  // A new player sees it; it suspends the wait of the step it interrupts
  // and gives it back.
  ASSERT_TRUE(GetProfileStore()->CreateProfile(L"Noor"));
  // The mark is read from the current profile, so the new player must be made the default before
  // the chain can start again.
  ASSERT_TRUE(GetProfileStore()->SetDefaultProfile(L"Noor"));
  Walk(p0);
  tutorial_->OnPatientDropped(Point(7), p0);
  Tick();
  ASSERT_TRUE(tutorial_->IsWaiting());
  tutorial_->StartAngryPatient();
  EXPECT_FALSE(tutorial_->IsWaiting());
  EXPECT_EQ(tutorial_->GetReturnStep(), 11105);
  Arrive(p0);
  Tick();
  EXPECT_EQ(tutorial_->GetStep(), 30001) << "the walk's end waits for the chain";
  for (int i = 0; i < 4; ++i) PressOk();
  // The fourth OK restores 11105 together with its wait. The patient arrived long ago, so the Tick
  // at the end of PressOk already moves on to 11106.
  EXPECT_EQ(tutorial_->GetStep(), 11106);
}

}  // namespace
