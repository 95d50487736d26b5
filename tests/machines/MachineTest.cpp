// The treatment machine: its states as a table of events, breakdowns that
// only a free machine has, the salary steps, the standard end of a
// treatment, a patient taken away in the middle of one, the repair pose and
// the catalogue's thirteen machines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MachineTestUtil.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "actionpoints/kaActionPointTriage.h"
#include "particles/kaPyroParticles.h"

namespace {

using machine_test::MachineTest;

constexpr int kXRay = 3;
constexpr int kCAT = 17;

// A machine of the X-ray's type and tuning that counts what its hooks are
// asked to do; a "cleaned" one must be cleaned after every patient.
class TestMachine : public kaActionPointTreatment {
 public:
  // Both machines Fresh places pass the X-ray's name here, so the type alone tells the X-ray from
  // the CAT.
  explicit TestMachine(int type = kXRay, bool cleaned = false)
      : kaActionPointTreatment(type, L"kaActionPointXRay", true), cleaned_(cleaned) {}
  // Used by Clone: cleaned_ comes from the prototype, but the four counters start again at 0, so a
  // placed machine counts its own calls only.
  TestMachine(const TestMachine& prototype, int id)
      : kaActionPointTreatment(prototype, id), cleaned_(prototype.cleaned_) {}
  // Place casts the clone down to the prototype's type without a check, so this has to return a
  // TestMachine and not just some treatment machine.
  std::unique_ptr<kaActionPoint> Clone(int id) const override {
    return std::make_unique<TestMachine>(*this, id);
  }
  void OnPatientPlaced(kaPatient* patient) override {
    // The flag is raised when the patient lies down, not when the treatment ends, so it is already
    // set in the kWaitingForPrescription state and lasts until the nurse has cleaned or the
    // machine is reset.
    if (cleaned_) mNeedsCleaning = true;
    PlacePatient(patient, kaPatient::kPostureInPoint, kBodyLying);
  }
  void StartTreatmentEffects() override { ++effectsStarted; }
  void FinishTreatment() override { FinishStandardTreatment(); }
  void StopTreatmentEffects() override { ++effectsStopped; }
  void StartCleaning() override { ++cleanings; }
  void OnRepairStart() override { ++repairs; }
  // Without this call a breakdown would leave the pharmacy's toolbox requests unchanged, and
  // OnlyAFreeMachineBreaks expects exactly one more.
  void OnBroken() override { RequestToolbox(); }
  bool NeedsCleaning() const override { return mNeedsCleaning; }

  int effectsStarted = 0;
  int effectsStopped = 0;
  int cleanings = 0;
  int repairs = 0;

 private:
  bool cleaned_;
};

// Fresh builds a new session and Reach then drives its machine to a given state through the same
// calls the game uses, so a test starts from a state with its timers, sounds and counters as they
// would really be. The members are public because the lambdas of the event table reach them
// through a reference.
class MachineStateTest : public MachineTest {
 public:
  // A fresh session: the pharmacy, a CAT (so the X-ray's next prescription
  // can be made), the machine and patient 1, bound for the X-ray then the
  // CAT.
  void Fresh(bool cleaned = false) {
    // The sound recorder outlives the session, so it is emptied here; otherwise Count would
    // include sounds of earlier rows or cases.
    sound_->played.clear();
    DeleteGame();
    // The tutorial remembers the last used machine and patient, and tests expect nullptr there
    // before a treatment has ended.
    DeleteTutorial();
    nurse_ = std::make_unique<kaNurse>(100.0f, 300.0f);
    GetGame()->CreateFloors(1);
    // The steps belong to the session, so a new one has to read them again. A test with its own
    // tuning must therefore install it before calling Fresh.
    GetGame()->ReadSalarySteps();
    floor_ = GetGame()->GetFloor(0);
    ASSERT_TRUE(floor_->AddActionPoint(kaActionPointPharmacy(11).Clone(1)));
    // It stands at x 600, clear of the X-ray at Place's default x of 400, where the patient is
    // created too.
    Place(TestMachine(kCAT), 2, 1, 600.0f, 300.0f);
    machine_ = Place(TestMachine(kXRay, cleaned), 3);
    patient_ = Patient(1, {kXRay, kCAT});
  }
  // Drives the fresh machine into a state.
  void Reach(int state) {
    // This relies on the order of the states: kWaitingForPrescription, kInUse and kDone come
    // before kBroken, and kRepairing comes after it. Adding or moving a state means checking the
    // comparisons below.
    if (state == kaActionPointTreatment::kFree) return;
    if (state >= kaActionPointTreatment::kBroken) {
      ASSERT_TRUE(machine_->Break());
      if (state == kaActionPointTreatment::kRepairing) {
        GiveItem(kaCarriable::kToolbox);
        machine_->OnNurseArrived(nurse_.get());
      }
    } else {
      ASSERT_TRUE(machine_->AcceptPatient(patient_));
      // True for kInUse and kDone alike, since a finished treatment has to be started first.
      if (state >= kaActionPointTreatment::kInUse) {
        GivePrescription(kXRay, 1);
        machine_->OnNurseArrived(nurse_.get());
      }
      // Five seconds outlast the 4 s treatment of the default tuning with the slider at 0. A
      // longer treatment would still be running and fail the check below.
      if (state == kaActionPointTreatment::kDone) machine_->Update(5.0f);
    }
    // Checks that the set-up really arrived, so a failure in it is not mistaken for a failure of
    // the event under test.
    ASSERT_EQ(machine_->GetState(), state);
  }
  // Picks the patient with a press on it.
  kaPatient* Pick() {
    float x = 0.0f, y = 0.0f;
    patient_->Update(0.0f);
    // The press must land on the patient for the result to mean something: when a row expects
    // nullptr, this shows that the machine refused the pick and not that the press missed.
    EXPECT_TRUE(FindHit(patient_, x, y));
    return machine_->PickPatient(x, y, true);
  }

  // Owned by the floor, like the patient, so both pointers are good only until the next Fresh
  // deletes the session.
  TestMachine* machine_ = nullptr;
  kaPatient* patient_ = nullptr;
};

// Each row gets a fresh session, is brought to its starting state, fires one event and is then
// checked for the state and for what the four queries say about it.
TEST_F(MachineStateTest, StatesFollowTheirEvents) {
  using M = kaActionPointTreatment;
  struct Row {
    const char* name;
    bool cleaned;
    // The state handed to Reach before the event is fired.
    int from;
    // The event; false when a call it makes answered other than expected.
    bool (*event)(MachineStateTest&);
    int state;
    bool patientLeft;
  };
  // None of these lambdas captures anything, which is what lets them convert to the plain function
  // pointer in Row; whatever they need comes through t.
  auto accept = [](MachineStateTest& t) { return t.machine_->AcceptPatient(t.patient_); };
  auto refuseOther = [](MachineStateTest& t) {
    return !t.machine_->AcceptPatient(t.Patient(2, {kCAT}));
  };
  auto refuseAnother = [](MachineStateTest& t) {
    // This patient is bound for the X-ray, so the refusal must come from the machine's state and
    // not from the course, unlike in refuseOther.
    return !t.machine_->AcceptPatient(t.Patient(2, {kXRay}));
  };
  auto arrive = [](MachineStateTest& t) {
    t.machine_->OnNurseArrived(t.nurse_.get());
    return true;
  };
  auto deliver = [](MachineStateTest& t) {
    t.GivePrescription(kXRay, 1);
    t.machine_->OnNurseArrived(t.nurse_.get());
    // An empty hand is the sign that the machine took the prescription.
    return t.nurse_->GetCarriedCount() == 0;
  };
  auto wrongPatient = [](MachineStateTest& t) {
    // The machine is right but the patient number is 2, while patient 1 is in the machine;
    // wrongMachine swaps the mismatch round.
    t.GivePrescription(kXRay, 2);
    t.machine_->OnNurseArrived(t.nurse_.get());
    return t.nurse_->GetCarriedCount() == 1;  // she keeps it
  };
  auto wrongMachine = [](MachineStateTest& t) {
    t.GivePrescription(kCAT, 1);
    t.machine_->OnNurseArrived(t.nurse_.get());
    return t.nurse_->GetCarriedCount() == 1;
  };
  auto timerEnds = [](MachineStateTest& t) {
    // Exactly the treatment time, 4 s plus a salary step of 0, so reaching the limit is enough to
    // end it.
    t.machine_->Update(4.0f);
    return true;
  };
  auto timerRuns = [](MachineStateTest& t) {
    t.machine_->Update(3.5f);
    return true;
  };
  auto removed = [](MachineStateTest& t) {
    // Unlike ConfirmPick on a clean machine, this does not free it at once: the state becomes
    // kDone with HasPatientLeft true, and a later Update makes it free.
    t.machine_->RemovePatient(t.patient_);
    return t.patient_->GetCurrentActionPoint() == nullptr;
  };
  auto notTaken = [](MachineStateTest& t) { return t.Pick() == nullptr; };
  auto takenAway = [](MachineStateTest& t) {
    if (t.Pick() != t.patient_) return false;
    t.machine_->ConfirmPick(t.patient_);
    return true;
  };
  auto dragCancelled = [](MachineStateTest& t) {
    if (t.Pick() != t.patient_) return false;
    // The patient must be back in slot 0, as if the drag had not happened.
    t.machine_->ReturnPatient(t.patient_);
    return t.machine_->GetPatient(0) == t.patient_;
  };
  auto breaks = [](MachineStateTest& t) { return t.machine_->Break(); };
  auto toolbox = [](MachineStateTest& t) {
    t.GiveItem(kaCarriable::kToolbox);
    t.machine_->OnNurseArrived(t.nurse_.get());
    // Two effects are checked together: the toolbox is used up and the nurse is held in her pose
    // while the repair runs.
    return t.nurse_->GetCarriedCount() == 0 && t.nurse_->IsPoseRunning();
  };
  auto repairOver = [](MachineStateTest& t) {
    // The whole repair time in one step; the machine, not the nurse, ends her pose, as she is not
    // updated here.
    t.machine_->Update(2.0f);
    return !t.nurse_->IsPoseRunning();
  };
  auto prescriptionKept = [](MachineStateTest& t) {
    t.GivePrescription(kXRay, 1);
    t.machine_->OnNurseArrived(t.nurse_.get());
    return t.nurse_->GetCarriedCount() == 1;
  };
  auto reset = [](MachineStateTest& t) {
    t.machine_->Reset();
    // A reset during a repair must also release the nurse, or she would stay in a pose that no
    // machine will end.
    return !t.nurse_->IsPoseRunning() && !t.machine_->NeedsCleaning();
  };
  auto sheetsTaken = [](MachineStateTest& t) {
    if (t.Pick() != t.patient_) return false;
    t.machine_->ConfirmPick(t.patient_);
    t.machine_->OnNurseArrived(t.nurse_.get());
    const kaCarriableContainer* hand = t.nurse_->GetHand(0);
    // The sheets are in her hand and cleaning has begun, but the machine stays kDone: it waits to
    // be called back when her pose ends.
    return hand && !hand->IsEmpty() && hand->mCarriable->GetKind() == kaCarriable::kDirtySheets &&
           hand->mCarriable->GetId() == kaCarriable::kLaundryId && t.nurse_->IsPoseRunning() &&
           t.nurse_->GetPoseCallback() == t.machine_ && t.machine_->cleanings == 1;
  };
  auto cleaned = [](MachineStateTest& t) {
    if (t.Pick() != t.patient_) return false;
    t.machine_->ConfirmPick(t.patient_);
    t.machine_->OnNurseArrived(t.nurse_.get());
    // The callback due at the end of her pose is made by hand, so the row need not run her
    // animation; after it and an Update of no length the machine is free.
    t.machine_->OnActionDone(t.nurse_.get());
    t.machine_->Update(0.0f);
    return true;
  };
  auto handsFull = [](MachineStateTest& t) {
    if (t.Pick() != t.patient_) return false;
    t.machine_->ConfirmPick(t.patient_);
    // Two toolboxes fill both hands, leaving no place for the sheets. Cleaning must not start, and
    // the need for it must remain so that she can come again.
    t.GiveItem(kaCarriable::kToolbox);
    t.GiveItem(kaCarriable::kToolbox);
    t.machine_->OnNurseArrived(t.nurse_.get());
    return !t.nurse_->IsPoseRunning() && t.machine_->cleanings == 0 && t.machine_->NeedsCleaning();
  };

  // In each row the first flag asks for a machine that needs cleaning, and the last says whether
  // it should report that its patient has left. "Removed in use", for example, goes from kInUse to
  // kDone with true.
  const Row rows[] = {
      {"takes a patient bound for it", false, M::kFree, accept, M::kWaitingForPrescription, false},
      {"refuses one bound elsewhere", false, M::kFree, refuseOther, M::kFree, false},
      {"refuses a second patient", false, M::kWaitingForPrescription, refuseAnother,
       M::kWaitingForPrescription, false},
      {"refuses patients while broken", false, M::kBroken, refuseAnother, M::kBroken, false},
      {"the prescription arrives", false, M::kWaitingForPrescription, deliver, M::kInUse, false},
      {"another patient's prescription", false, M::kWaitingForPrescription, wrongPatient,
       M::kWaitingForPrescription, false},
      {"another machine's prescription", false, M::kWaitingForPrescription, wrongMachine,
       M::kWaitingForPrescription, false},
      {"the nurse empty-handed", false, M::kWaitingForPrescription, arrive,
       M::kWaitingForPrescription, false},
      {"the timer runs out", false, M::kInUse, timerEnds, M::kDone, false},
      {"the timer still runs", false, M::kInUse, timerRuns, M::kInUse, false},
      {"removed while waiting", false, M::kWaitingForPrescription, removed, M::kDone, true},
      {"removed in use", false, M::kInUse, removed, M::kDone, true},
      {"not taken while waiting", false, M::kWaitingForPrescription, notTaken,
       M::kWaitingForPrescription, false},
      {"not taken in use", false, M::kInUse, notTaken, M::kInUse, false},
      {"taken away when done", false, M::kDone, takenAway, M::kFree, false},
      {"a cancelled drag brings it back", false, M::kDone, dragCancelled, M::kDone, false},
      {"breaks when free", false, M::kFree, breaks, M::kBroken, false},
      {"a toolbox starts the repair", false, M::kBroken, toolbox, M::kRepairing, false},
      {"no toolbox, no repair", false, M::kBroken, arrive, M::kBroken, false},
      {"the repair is over", false, M::kRepairing, repairOver, M::kFree, false},
      {"a prescription to a free machine", false, M::kFree, prescriptionKept, M::kFree, false},
      {"a prescription in use", false, M::kInUse, prescriptionKept, M::kInUse, false},
      {"a prescription while repairing", false, M::kRepairing, prescriptionKept, M::kRepairing,
       false},
      {"a new stage during a repair", false, M::kRepairing, reset, M::kFree, false},
      {"a new stage when done", false, M::kDone, reset, M::kFree, false},
      {"dirty: taken away, stays done", true, M::kDone, takenAway, M::kDone, true},
      {"dirty: the nurse takes the sheets", true, M::kDone, sheetsTaken, M::kDone, true},
      {"dirty: cleaned, then free", true, M::kDone, cleaned, M::kFree, false},
      {"dirty: her hands are full", true, M::kDone, handsFull, M::kDone, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh(row.cleaned);
    Reach(row.from);
    EXPECT_TRUE(row.event(*this));
    EXPECT_EQ(machine_->GetState(), row.state);
    EXPECT_EQ(machine_->HasPatientLeft(), row.patientLeft);
    // Being free and being busy are exact opposites, so a broken machine counts as busy; IsBroken
    // covers the repair as well as the breakdown.
    EXPECT_EQ(machine_->IsFree(), row.state == M::kFree);
    EXPECT_EQ(machine_->IsBroken(), row.state >= M::kBroken);
    EXPECT_EQ(machine_->IsBusy(), row.state != M::kFree);
  }
}

TEST_F(MachineStateTest, OnlyAFreeMachineBreaks) {
  // Starts after kFree, the one state in which Break succeeds; that case follows the loop.
  for (int state = kaActionPointTreatment::kWaitingForPrescription;
       state <= kaActionPointTreatment::kRepairing; ++state) {
    SCOPED_TRACE(state);
    Fresh();
    Reach(state);
    const float timer = machine_->GetTimer();
    const float repairTimer = machine_->GetRepairTimer();
    // Compared with its earlier value rather than with nullptr, because a machine that is broken
    // or under repair already has an effect, and a refused Break must not replace it.
    kaPyroParticles* effect = machine_->GetBreakEffect();
    const int requests = Pharmacy()->GetToolboxRequests();
    const size_t sounds = sound_->played.size();
    EXPECT_FALSE(machine_->Break());
    EXPECT_EQ(machine_->GetState(), state);
    EXPECT_EQ(machine_->GetTimer(), timer);
    EXPECT_EQ(machine_->GetRepairTimer(), repairTimer);
    EXPECT_EQ(machine_->GetBreakEffect(), effect);
    EXPECT_EQ(Pharmacy()->GetToolboxRequests(), requests);
    EXPECT_EQ(sound_->played.size(), sounds);
  }
  // A free one breaks with its sound, its effect and a toolbox asked for.
  Fresh();
  EXPECT_TRUE(machine_->Break());
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\MachineBreak.ogg"), 1);
  ASSERT_NE(machine_->GetBreakEffect(), nullptr);
  EXPECT_EQ(machine_->GetBreakEffect()->GetEmitters().size(), 1u);
  EXPECT_EQ(Pharmacy()->GetToolboxRequests(), 1);
  // A new stage mends it and clears the effect.
  machine_->Reset();
  EXPECT_TRUE(machine_->IsFree());
  // The effect object itself stays after a reset and only its emitters go, so the pointer can
  // still be followed here.
  EXPECT_TRUE(machine_->GetBreakEffect()->GetEmitters().empty());
}

// The step is the slider times the number of steps less one, cut to a whole number. With five
// steps 0.24 gives 0.96 and so step 0, 0.25 gives step 1, and 0.99 gives 3.96 and so step 3; the
// last step needs the full 1.0. Values outside 0 to 1 go to the nearest end, and NaN counts as 0.
TEST(SalarySteps, TheSliderPicksAStepByTruncation) {
  struct Case {
    int n;
    float slider;
    int step;  // -1: none, no time added
  };
  const Case cases[] = {{5, 0.0f, 0}, {5, 0.24f, 0}, {5, 0.25f, 1}, {5, 0.99f, 3},
                        {5, 1.0f, 4}, {5, 1.5f, 4},  {5, -0.2f, 0}, {5, NAN, 0},
                        {1, 1.0f, 0}, {0, 0.5f, -1}, {0, 1.0f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " slider " << c.slider);
    std::vector<float> steps;
    // Five steps are 10, 20, 30, 40 and 50. None is 0, so the first step can be told apart from
    // having no steps at all.
    for (int i = 0; i < c.n; ++i) steps.push_back(10.0f * float(i + 1));
    const float expected = c.step < 0 ? 0.0f : 10.0f * float(c.step + 1);
    EXPECT_EQ(kaActionPointTreatment::SalaryTime(steps, c.slider), expected);
  }
}

// The timer should start at the 4 s of InUseTime plus the chosen step. A slider of 0.5 over five
// steps picks the third, which adds 2 s and gives 6; 1.0 picks the last, which adds 8 and gives
// 12.
TEST_F(MachineStateTest, TheSessionsSliderLengthensTheTreatment) {
  struct Case {
    const char* sliders;  // section Sliders; empty: five steps 0, 1, 2, 4, 8
    float slider;
    float time;
  };
  const Case cases[] = {
      {"", 0.0f, 4.0f},
      {"", 0.5f, 6.0f},
      {"", 1.0f, 12.0f},
      {"", 7.0f, 12.0f},  // the session clamps the slider
      {"<Sliders><SalarySliderDiv>0</SalarySliderDiv></Sliders>", 1.0f, 4.0f},
      {"<Sliders><SalarySliderDiv>-3</SalarySliderDiv></Sliders>", 1.0f, 4.0f},
      {"<Sliders><SalarySliderDiv>2</SalarySliderDiv><SalarySlider0>3</SalarySlider0>"
       "</Sliders>",
       1.0f, 4.0f},  // a missing step adds 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sliders << " " << c.slider);
    // Must come before Fresh, which builds the machine and reads the salary steps from the tuning
    // installed at that moment.
    staff_test::InstallTuning(machine_test::Tuning(c.sliders));
    Fresh();
    // Set after Fresh, which replaces the session, and before Reach, because the length is fixed
    // when the treatment starts.
    GetGame()->SetSalarySlider(c.slider);
    Reach(kaActionPointTreatment::kInUse);
    EXPECT_FLOAT_EQ(machine_->GetTimer(), c.time);
    // The patient heals Damage x InUseTime / time a tick meanwhile.
    EXPECT_FLOAT_EQ(patient_->GetHealBonus(), 2.0f * 4.0f / c.time);
  }
}

TEST_F(MachineStateTest, ATreatmentEndsTheStandardWay) {
  Fresh();
  Reach(kaActionPointTreatment::kInUse);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PutBack.ogg"), 1);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionDelivery.ogg"), 1);
  EXPECT_EQ(machine_->effectsStarted, 1);
  EXPECT_FLOAT_EQ(patient_->GetHealBonus(), 2.0f);
  // Stops just short of the end to show that the report and the next prescription do not come
  // early.
  machine_->Update(3.9f);
  EXPECT_EQ(GetTutorial()->GetLastUsedPoint(), nullptr);
  EXPECT_TRUE(Queued().empty());
  // In floats 4 less 3.9 is slightly under 0.1, so this step does reach the end.
  machine_->Update(0.1f);
  EXPECT_EQ(machine_->GetState(), kaActionPointTreatment::kDone);
  EXPECT_EQ(patient_->GetCourse()->mStep, 1);
  EXPECT_EQ(Queued(), (std::vector<std::pair<int, int>>{{kCAT, 1}}));
  EXPECT_EQ(patient_->GetHealBonus(), 0.0f);
  EXPECT_EQ(machine_->effectsStopped, 1);
  EXPECT_EQ(GetTutorial()->GetLastUsedPoint(), machine_);
  EXPECT_EQ(GetTutorial()->GetLastUsedPatient(), 1);
  // Finishing does not release the patient, who stays in the machine until taken away.
  EXPECT_EQ(machine_->GetPatient(), patient_);

  // The last machine of a plan queues nothing.
  Fresh();
  // Shortened before Reach, as the course is looked at when the treatment ends.
  patient_->GetCourse()->mMachines = {kXRay};
  Reach(kaActionPointTreatment::kDone);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(patient_->IsDone());
}

TEST_F(MachineStateTest, APatientTakenAwayInUseAdvancesNothing) {
  Fresh();
  Reach(kaActionPointTreatment::kInUse);
  machine_->Update(1.0f);
  machine_->RemovePatient(patient_);
  EXPECT_EQ(machine_->effectsStopped, 1);
  EXPECT_EQ(machine_->GetTimer(), 0.0f);
  // Long after the treatment would have ended: no course step, no
  // prescription, no report; the machine is free again.
  for (int i = 0; i < 10; ++i) machine_->Update(1.0f);
  EXPECT_EQ(patient_->GetCourse()->mStep, 0);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(GetTutorial()->GetLastUsedPoint(), nullptr);
  // Still 1: the effects were stopped at the removal and must not be stopped again by the updates
  // after it.
  EXPECT_EQ(machine_->effectsStopped, 1);
  EXPECT_TRUE(machine_->IsFree());
  // And it takes the patient again for the same step.
  EXPECT_TRUE(machine_->AcceptPatient(patient_));
}

// Heal rate is Damage x InUseTime / time, which would be 0 / 0 here. The expected answer is the
// plain Damage of 2.
TEST_F(MachineStateTest, AZeroLengthTreatmentHealsWithoutNaN) {
  const std::string none = "<Sliders><SalarySliderDiv>0</SalarySliderDiv></Sliders>";
  std::string xml = machine_test::Tuning(none);
  // The 24 is the length of the text being replaced, and find returns its first occurrence. The
  // check of GetInUseTime below confirms that it was the X-ray's.
  xml.replace(xml.find("<InUseTime>4</InUseTime>"), 24, "<InUseTime>0</InUseTime>");
  staff_test::InstallTuning(xml);
  Fresh();
  ASSERT_EQ(machine_->GetInUseTime(), 0.0f);
  Reach(kaActionPointTreatment::kInUse);
  EXPECT_TRUE(std::isfinite(patient_->GetHealBonus()));
  EXPECT_EQ(patient_->GetHealBonus(), 2.0f);
  // With no time to run, an Update of zero length is enough to end the treatment.
  machine_->Update(0.0f);
  EXPECT_EQ(machine_->GetState(), kaActionPointTreatment::kDone);
  EXPECT_EQ(patient_->GetHealBonus(), 0.0f);
}

// The effect is made by the first breakdown. Until then updating, drawing and resetting have to
// cope with its absence, and must not create it either.
TEST_F(MachineStateTest, WithoutABreakdownThereIsNoEffectToStepOrClear) {
  Fresh();
  EXPECT_EQ(machine_->GetBreakEffect(), nullptr);
  machine_->Update(0.1f);
  machine_->RenderParticles(0.0f, 0.0f);
  machine_->Reset();
  EXPECT_EQ(machine_->GetBreakEffect(), nullptr);
  EXPECT_TRUE(machine_->IsFree());
}

TEST_F(MachineStateTest, TheRepairHoldsTheNurseExactlyTheRepairTime) {
  // Her hand pose on a sheet that is simply missing: it loops until ended.
  std::string nurseFile = "<NurseInfo>";
  for (int i = 0; i <= 20; ++i) {
    nurseFile += "<nurseAnimation>" + std::to_string(i) +
                 " 0 4 10 2 2 Tests\\nurse.dds 4 0 1 2 3</nurseAnimation>";
  }
  nurseFile += "</NurseInfo>";
  // Frame times of different sizes should all take 2 s of repair: 8, 60 and 120 frames.
  for (const float dt : {0.25f, 1.0f / 30.0f, 1.0f / 60.0f}) {
    SCOPED_TRACE(dt);
    Fresh();
    // Loaded again in each round because Fresh makes a new nurse.
    ASSERT_TRUE(nurse_->LoadNurseInfo(nurseFile.data(), nurseFile.size()));
    Reach(kaActionPointTreatment::kBroken);
    GiveItem(kaCarriable::kToolbox);
    machine_->OnNurseArrived(nurse_.get());
    EXPECT_EQ(machine_->repairs, 1);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\MachineFix.ogg"), 1);
    // She stands left of the machine and faces it.
    EXPECT_EQ(nurse_->GetFigure().index, kaNurse::kHandRight);
    int frames = 0;
    // The limit keeps a pose that never ends from hanging the test; the frame count then fails
    // instead.
    while (nurse_->IsPoseRunning() && frames < 1000) {
      nurse_->Update(dt);
      machine_->Update(dt);
      ++frames;
    }
    EXPECT_EQ(frames, int(std::lround(2.0f / dt)));
    EXPECT_TRUE(machine_->IsFree());
    EXPECT_EQ(machine_->GetRepairTimer(), 0.0f);
    // In the loop she is updated before the machine, so the frame that ends the repair has already
    // drawn her working. One more update brings the standing figure.
    nurse_->Update(dt);
    EXPECT_EQ(nurse_->GetFigure().index, kaNurse::kStanding);
  }
}

TEST_F(MachineTest, TheCataloguesMachinesTreatBreakAndShowTheirStates) {
  struct Row {
    int type;
    int posture;
    // Animations idle, busy, broken, highlighted; -1: none.
    int idle, busy, broken, highlighted;
    bool breaks;
  };
  const int standing = kaPatient::kPostureStanding;
  const int seated = kaPatient::kPostureHeld;
  const int lying = kaPatient::kPostureInPoint;
  const Row rows[] = {
      {3, standing, 1, 2, 3, 4, true},      {17, seated, 19, 20, 21, 22, true},
      {19, standing, 23, 24, 26, 27, true}, {20, lying, 28, 29, 31, 32, true},
      {21, lying, 33, 34, 35, 36, true},    {22, standing, 37, 38, 40, 41, true},
      {23, lying, 43, 44, 46, 47, true},    {24, seated, 48, 49, 50, 51, true},
      {25, lying, 52, 53, 56, 57, true},    {26, seated, 58, 59, 60, 61, true},
      {31, standing, 62, -1, 64, 65, true}, {4, lying, 5, 6, -1, 8, false},
      {1, lying, -1, -1, -1, -1, false},
  };
  // Every machine, and a chair for the patients to go to afterwards.
  int id = 10;
  std::vector<kaActionPointTreatment*> machines;
  for (const Row& row : rows) {
    // The prototype lives for this round only; Place puts a clone of it on the floor, and that is
    // the pointer kept in machines.
    std::unique_ptr<kaActionPoint> prototype = kaActionPointCatalogue::CreateActionPoint(row.type);
    ASSERT_NE(prototype, nullptr) << row.type;
    auto* typed = dynamic_cast<kaActionPointTreatment*>(prototype.get());
    ASSERT_NE(typed, nullptr) << row.type;
    machines.push_back(Place(*typed, id++));
  }
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.type);
    kaActionPointTreatment* machine = machines[i];
    EXPECT_TRUE(machine->IsPurchasable());
    EXPECT_EQ(machine->GetPharmacy(), Pharmacy());
    // The test tuning gives a 2 s repair to the bed and the couch as well, so their 0 shows that a
    // machine which cannot break ignores the setting.
    EXPECT_FLOAT_EQ(machine->GetRepairTime(), row.breaks ? 2.0f : 0.0f);
    machine->Update(0.0f);
    if (row.idle >= 0) {
      EXPECT_EQ(machine->GetAnimation(), row.idle);
    }
    // Highlighted under a patient it would take.
    kaPatient* patient = Patient(int(i) + 1, {row.type, kXRay});
    machine->DragOver(patient);
    // A step of no length, just to let the machine choose its animation again after the drag.
    machine->Update(0.0f);
    if (row.highlighted >= 0) {
      EXPECT_EQ(machine->GetAnimation(), row.highlighted);
    }
    ASSERT_TRUE(machine->AcceptPatient(patient));
    EXPECT_EQ(patient->GetPosture(), row.posture);
    GivePrescription(row.type, patient->GetNumber());
    machine->OnNurseArrived(nurse_.get());
    machine->Update(1.0f);
    if (row.busy >= 0) {
      EXPECT_EQ(machine->GetAnimation(), row.busy);
    }
    // Prescriptions from earlier rows are still in the queue, so the bed is checked by an
    // unchanged size and the others by the newest entry.
    const size_t queued = Queued().size();
    machine->Update(3.0f);
    // The standard end: the next machine's prescription; the bed asks for
    // none.
    EXPECT_EQ(machine->GetState(), kaActionPointTreatment::kDone);
    EXPECT_EQ(patient->GetCourse()->mStep, 1);
    if (row.type == 1) {
      EXPECT_EQ(Queued().size(), queued);
    } else {
      ASSERT_FALSE(Queued().empty());
      EXPECT_EQ(Queued().back(), std::make_pair(kXRay, patient->GetNumber()));
    }
    machine->RemovePatient(patient);
    machine->Update(0.0f);
    // The bed and the couch may still be occupied with something after the patient has gone, so
    // only the breakable machines must be free, as Break needs.
    ASSERT_TRUE(machine->IsFree() || !row.breaks);
    // Breakdowns: a toolbox asked for and the broken animation; never for
    // the bed and the couch.
    const int requests = Pharmacy()->GetToolboxRequests();
    EXPECT_EQ(machine->Break(), row.breaks);
    EXPECT_EQ(machine->IsBroken(), row.breaks);
    // Holds for both kinds: the breakable ones are now broken, and the bed and the couch were not
    // free to begin with.
    EXPECT_FALSE(machine->IsFree());
    EXPECT_EQ(Pharmacy()->GetToolboxRequests(), requests + (row.breaks ? 1 : 0));
    machine->Update(0.1f);
    if (row.breaks) {
      EXPECT_EQ(machine->GetAnimation(), row.broken);
    }
  }
}

// The pack's own tuning: every machine and the desk take some time and heal,
// the breakable ones are repaired in some seconds, and the salary slider
// starts inside five steps that shorten treatments as salaries rise.
TEST_F(MachineTest, ThePacksTuningGivesEveryMachineATimeARepairAndAHeal) {
  // Drops the tuning that SetUp installed, and the session built on it goes next, so that what
  // follows reads the pack's values. The floor_ of SetUp must not be used after this.
  SetGlobalsForTest(nullptr);
  DeleteGame();
  kaGame* game = GetGame();
  game->ReadSalarySteps();
  ASSERT_EQ(game->GetSalaryStepCount(), 5);
  const std::vector<float>& steps = game->GetSalarySteps();
  // Sorted when read backwards means falling from first to last, so a higher slider adds less
  // time. Equal neighbours would pass, which is why the ends are compared as well.
  EXPECT_TRUE(std::is_sorted(steps.rbegin(), steps.rend()));
  EXPECT_GT(steps.front(), steps.back());
  EXPECT_GE(steps.back(), 0.0f);
  // Strictly between the ends, so the player can move the slider either way from the start.
  EXPECT_GT(game->GetSalarySlider(), 0.0f);
  EXPECT_LT(game->GetSalarySlider(), 1.0f);
  for (int type : {1, 3, 4, 17, 19, 20, 21, 22, 23, 24, 25, 26, 31}) {
    SCOPED_TRACE(type);
    std::unique_ptr<kaActionPoint> point = kaActionPointCatalogue::CreateActionPoint(type);
    auto* machine = dynamic_cast<kaActionPointTreatment*>(point.get());
    ASSERT_NE(machine, nullptr);
    EXPECT_GE(machine->GetInUseTime(), 2.0f);
    EXPECT_LE(machine->GetInUseTime(), 12.0f);
    EXPECT_GT(machine->GetDamage(), 0.0f);
    EXPECT_GT(machine->GetBill(), 0.0f);
    // The bed and the couch do not break, so they have no repair time to check.
    if (type != 1 && type != 4) {
      EXPECT_GE(machine->GetRepairTime(), 1.0f);
      EXPECT_LE(machine->GetRepairTime(), 8.0f);
    }
  }
  std::unique_ptr<kaActionPoint> desk = kaActionPointCatalogue::CreateActionPoint(7);
  EXPECT_GT(static_cast<kaActionPointTriage*>(desk.get())->GetInUseTime(), 0.0f);
  EXPECT_GT(desk->GetDamage(), 0.0f);
}

}  // namespace
