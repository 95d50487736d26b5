// The machine kinds at work: each of the eleven treats a patient the nurse
// brought the prescription for (posture, mirroring, the animation it shows,
// the patient drawn or hidden, the overlay, its effect, its sounds, the
// course moved on); the treadmill's halves, the heart monitor's phases, the
// bed's bed lists, the cleaning of bed and couch, and the amenities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MachineTestUtil.h"
#include "actionpoints/kaActionPointBed.h"
#include "actionpoints/kaActionPointCardiology.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointCloset.h"
#include "actionpoints/kaActionPointFood.h"
#include "actionpoints/kaActionPointMachine.h"
#include "actionpoints/kaActionPointPhysiotherapy.h"
#include "actionpoints/kaActionPointQuickTreat.h"
#include "actionpoints/kaActionPointTelevision.h"
#include "actionpoints/kaActionPointUltraScan.h"
#include "actionpoints/kaActionPointWater.h"
#include "actionpoints/kaActionPointXRay.h"
#include "assets/kaTextureManager.h"
#include "particles/kaPyroParticles.h"

namespace {

using machine_test::MachineTest;

// Besides being a machine type, this is the second stop of many courses below, so a finished
// treatment has a next prescription whose arrival in the pharmacy's queue can be checked.
constexpr int kXRay = 3;
constexpr int kBed = 1;
// The usual step in seconds. Measured times are sums of such steps, so the tolerances below are
// written as kDt * 1.01f: one step, plus a little for float rounding.
constexpr float kDt = 0.05f;

// Gives null both for a point of another kind and for a null point, so a test can wrap Machine()
// in it and cover both failures with one ASSERT_NE.
template <typename T>
T* As(kaActionPoint* point) {
  return dynamic_cast<T*>(point);
}

// Adds the two steps the tests share, making a machine and starting a treatment, to the floor,
// nurse, pharmacy and recorded sounds that come with MachineTest.
class MachineKindsTest : public MachineTest {
 public:
  // A machine of that type from the catalogue's maker, on the floor.
  kaActionPointTreatment* Machine(int type, int id) {
    // This prototype is destroyed on return, so callers must work with the pointer Place hands
    // back and not with this object. A type that is no treatment machine gives null.
    std::unique_ptr<kaActionPoint> prototype = kaActionPointCatalogue::CreateActionPoint(type);
    auto* typed = As<kaActionPointTreatment>(prototype.get());
    if (!typed) return nullptr;
    return Place(*typed, id);
  }
  // The patient accepted and its prescription brought by the nurse.
  bool StartTreatment(kaActionPointTreatment* machine, kaPatient* patient) {
    // The order matters: the patient has to be in the machine before the nurse arrives with a
    // prescription bearing that patient's number. True means the treatment is running. A bed whose
    // patient has a bed list goes back to waiting after this first delivery, so the tests with
    // lists make the calls themselves.
    if (!machine->AcceptPatient(patient)) return false;
    GivePrescription(machine->GetType(), patient->GetNumber());
    machine->OnNurseArrived(nurse_.get());
    return machine->GetState() == kaActionPointTreatment::kInUse;
  }
  // A null name counts as not played, so a look without a sound file would fail the check instead
  // of passing a null to the counter.
  bool Played(const wchar_t* name) const { return name && sound_->Count(name) > 0; }
};

// Takes a new machine of each type through one whole life: idle, treating, done, emptied, broken,
// under repair. Idle and broken animations, sound and trigger frame are compared with the
// machine's own look; the rest is spelled out in the rows.
TEST_F(MachineKindsTest, EachKindTreatsAPatientAsItsRowSays) {
  struct Row {
    int type;
    int posture;
    bool mirrored;
    // The animation while it works; -1: it keeps the one it showed.
    int busy;
    // The patient drawn while it works (early on, for the treadmill).
    bool shown;
    bool overlay;
    // Fires of the effect: -1 once per pass of its trigger frame, else the
    // number per treatment.
    int fires;
  };
  // Short names for the table: seated is the held posture, and lying is the one called in-point.
  const int standing = kaPatient::kPostureStanding;
  const int seated = kaPatient::kPostureHeld;
  const int lying = kaPatient::kPostureInPoint;
  const Row rows[] = {
      {3, standing, false, 2, false, false, 0},  {17, seated, false, 20, false, false, 0},
      {19, standing, false, 24, true, false, 0}, {20, lying, false, 29, true, true, 1},
      {21, lying, true, 34, true, false, 0},     {22, standing, false, 38, true, true, 0},
      {23, lying, true, 44, true, true, 0},      {24, seated, true, 49, true, false, -1},
      {25, lying, false, 53, true, true, 0},     {26, seated, false, 59, false, false, -1},
      {31, standing, false, -1, true, true, 0},
  };
  // Machine and patient share the number: the machine is made with id, and the patient's line then
  // raises it for the next row, so numbers on the shared floor do not repeat.
  int id = 10;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    const kaMachineLook* look = kaMachineLook::ForType(row.type);
    ASSERT_NE(look, nullptr);
    auto* machine = As<kaActionPointMachine>(Machine(row.type, id));
    ASSERT_NE(machine, nullptr);
    kaPatient* patient = Patient(id++, {row.type, kXRay});
    // A step of no length makes the machine choose its idle animation without using up any time.
    machine->Update(0.0f);
    const int idle = machine->GetAnimation();
    EXPECT_EQ(idle, look->idle);
    EXPECT_EQ(machine->IsPatientMirrored(), row.mirrored);
    ASSERT_TRUE(StartTreatment(machine, patient));
    // Read before the first working step. The treadmill's patient is still standing here and takes
    // the walking posture once the machine is updated, which the treadmill's own test checks.
    EXPECT_EQ(patient->GetPosture(), row.type == 19 ? standing : row.posture);
    EXPECT_EQ(machine->GetOverlay() != nullptr && machine->GetOverlay()->IsVisible(), row.overlay);

    // Working: the busy animation, the patient drawn or hidden, the sound.
    int passes = 0;
    // Taken before the first step, so that a trigger frame reached by that very step is counted as
    // a pass in the loop below.
    int frameBefore = machine->GetCurrentFrame();
    machine->Update(kDt);
    EXPECT_EQ(machine->GetAnimation(), row.busy >= 0 ? row.busy : idle);
    EXPECT_EQ(machine->ArePatientsShown(), row.shown);
    // Mirrored members draw their patient mirrored.
    if (row.mirrored) {
      // The flip is read back from the patient's sprite, so the machine has to draw the patient
      // once before it is asked for.
      machine->RenderAt(0.0f, 0.0f);
      bool flipX = false, flipY = false;
      patient->GetBodyAnimation()->GetSprite()->GetFlip(&flipX, &flipY);
      EXPECT_TRUE(flipX);
    }
    // The treadmill is left out here; its two sounds are counted by file name in its own test.
    if (row.type != 19) {
      EXPECT_NE(machine->GetTreatmentSound(), 0u);
      EXPECT_TRUE(Played(look->sound));
    }
    while (machine->GetState() == kaActionPointTreatment::kInUse) {
      // Counts arrivals at the trigger frame, not steps spent on it. With trigger frame 4, the
      // samples 3, 4, 4, 5, 3, 4 make two passes, because the second 4 in a row has the same frame
      // before it.
      if (machine->GetCurrentFrame() == look->triggerFrame && frameBefore != look->triggerFrame)
        ++passes;
      frameBefore = machine->GetCurrentFrame();
      machine->Update(kDt);
    }
    // The standard end: course on, next prescription, sounds and overlay gone.
    EXPECT_EQ(machine->GetState(), kaActionPointTreatment::kDone);
    // Step 1 is the second entry of the course, the X-ray, and its prescription must be the newest
    // in the queue, made out to this patient.
    EXPECT_EQ(patient->GetCourse()->mStep, 1);
    ASSERT_FALSE(Queued().empty());
    EXPECT_EQ(Queued().back(), std::make_pair(kXRay, patient->GetNumber()));
    EXPECT_EQ(machine->GetTreatmentSound(), 0u);
    EXPECT_EQ(machine->GetSecondTreatmentSound(), 0u);
    if (machine->GetOverlay()) {
      EXPECT_FALSE(machine->GetOverlay()->IsVisible());
    }
    // A negative number stands for a count that depends on the length of the treatment, so it is
    // checked against the passes seen. At least two are required, since a single pass could not
    // tell once per loop from once per treatment.
    if (row.fires < 0) {
      // A looping busy animation sparks once per loop.
      EXPECT_GE(passes, 2);
      EXPECT_EQ(machine->GetEffectFireCount(), passes);
      ASSERT_NE(machine->GetEffect(), nullptr);
      EXPECT_TRUE(machine->GetEffect()->HasFile());
    } else {
      EXPECT_EQ(machine->GetEffectFireCount(), row.fires);
    }
    // Taken away, then broken: the broken look in both states 4 and 5.
    machine->RemovePatient(patient);
    // Gives the machine one update without its patient before it is asked to break, again with no
    // time passing.
    machine->Update(0.0f);
    ASSERT_TRUE(machine->Break());
    machine->Update(kDt);
    EXPECT_EQ(machine->GetAnimation(), look->broken);
    // The nurse arriving with a toolbox is what moves a broken machine on to repairing; its
    // picture must stay the broken one meanwhile.
    GiveItem(kaCarriable::kToolbox);
    machine->OnNurseArrived(nurse_.get());
    ASSERT_EQ(machine->GetState(), kaActionPointTreatment::kRepairing);
    machine->Update(kDt);
    EXPECT_EQ(machine->GetAnimation(), look->broken);
  }
}

TEST_F(MachineKindsTest, APatientTakenAwayMidTreatmentSilencesTheMachineAndItsOverlay) {
  auto* machine = As<kaActionPointMachine>(Machine(25, 10));
  ASSERT_NE(machine, nullptr);
  kaPatient* patient = Patient(1, {25, kXRay});
  ASSERT_TRUE(StartTreatment(machine, patient));
  // Far enough for the second sound but short of the end: with 4 seconds in use and a shock of 4/3
  // seconds, the second phase starts at about 2.67, and 3.5 lies between that and 4.
  machine->Update(3.5f);
  ASSERT_NE(machine->GetSecondTreatmentSound(), 0u);
  machine->RemovePatient(patient);
  EXPECT_EQ(machine->GetTreatmentSound(), 0u);
  EXPECT_EQ(machine->GetSecondTreatmentSound(), 0u);
  EXPECT_FALSE(machine->GetOverlay()->IsVisible());
  // An interrupted treatment does not move the course on, so the patient still needs this machine.
  EXPECT_EQ(patient->GetCourse()->mStep, 0);
}

TEST_F(MachineKindsTest, TheTreadmillWalksThePatientForHalfTheTreatment) {
  auto* machine = As<kaActionPointPhysiotherapy>(Machine(19, 10));
  ASSERT_NE(machine, nullptr);
  kaPatient* patient = Patient(1, {19, kXRay});
  ASSERT_TRUE(StartTreatment(machine, patient));
  // Right after the start the timer holds the whole treatment time; it has to be read before the
  // first step.
  const float total = machine->GetTimer();
  float walking = 0.0f, hidden = 0.0f;
  while (machine->GetState() == kaActionPointTreatment::kInUse) {
    machine->Update(kDt);
    // The step that ends the treatment belongs to neither half, so it is left out of both sums.
    // That can leave a sum one step short, which the tolerance below allows.
    if (machine->GetState() != kaActionPointTreatment::kInUse) break;
    // Animation 24 is the walking half with the patient drawn by the machine; 25 is the running
    // half, during which the patient is hidden and back in the standing posture.
    if (machine->GetAnimation() == 24) {
      walking += kDt;
      EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureWalking);
      EXPECT_TRUE(machine->ArePatientsShown());
    } else {
      EXPECT_EQ(machine->GetAnimation(), 25);
      hidden += kDt;
      EXPECT_FALSE(machine->ArePatientsShown());
      EXPECT_EQ(patient->GetPosture(), kaPatient::kPostureStanding);
    }
  }
  EXPECT_NEAR(walking, total / 2.0f, kDt * 1.01f);
  EXPECT_NEAR(hidden, total / 2.0f, kDt * 1.01f);
  // One walking sound and one running sound, both gone at the end.
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\TreatmentTreadmill1.ogg"), 1);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\TreatmentTreadmill2.ogg"), 1);
  EXPECT_EQ(machine->GetTreatmentSound(), 0u);
  EXPECT_EQ(machine->GetSecondTreatmentSound(), 0u);
}

// The shock is timed from the end of the treatment, not from its start. One case is longer than
// the shock and the other shorter, so that the second has no first phase.
TEST_F(MachineKindsTest, TheHeartMonitorsShockFillsTheLastStretchOfTheTreatment) {
  struct Case {
    const char* inUse;
    bool shockAtOnce;
  };
  for (const Case c : {Case{"4", false}, Case{"1", true}}) {
    SCOPED_TRACE(c.inUse);
    std::string tuning = machine_test::Tuning();
    const std::string from = "<kaActionPointCardiology><InUseTime>4";
    // Swaps the leading digit of the in-use time inside the tuning text. Should the tag's text
    // change, find gives npos and replace throws, so the test stops here instead of running with
    // the old time.
    tuning.replace(tuning.find(from), from.size(),
                   std::string("<kaActionPointCardiology><InUseTime>") + c.inUse);
    staff_test::InstallTuning(tuning);
    GetGame()->ReadSalarySteps();
    // The machine of the first case stays on the floor, so the second needs its own number, as
    // does its patient.
    auto* machine = As<kaActionPointCardiology>(Machine(25, c.shockAtOnce ? 11 : 10));
    ASSERT_NE(machine, nullptr);
    // The shock record: 4 frames at 3 a second.
    ASSERT_NEAR(machine->GetOverlayDuration(), 4.0f / 3.0f, 1e-5f);
    kaPatient* patient = Patient(c.shockAtOnce ? 2 : 1, {25, kXRay});
    ASSERT_TRUE(StartTreatment(machine, patient));
    const float total = machine->GetTimer();
    machine->Update(kDt);
    // With 1 second in use the shock's 4/3 seconds do not fit, so the first step is already in the
    // second phase. With 4 seconds it starts at about 4 - 1.33 = 2.67, which steps of 0.05 first
    // pass at 2.70.
    EXPECT_EQ(machine->IsSecondPhase(), c.shockAtOnce);
    float elapsed = kDt;
    // Also stops when the treatment ends, so a shock that did not come fails the time check below
    // instead of looping for ever.
    while (!machine->IsSecondPhase() && machine->GetState() == kaActionPointTreatment::kInUse) {
      machine->Update(kDt);
      elapsed += kDt;
    }
    if (!c.shockAtOnce) {
      EXPECT_NEAR(elapsed, total - machine->GetOverlayDuration(), kDt * 1.01f);
    }
    // The overlay's shock cells from now on; the shock sounds once.
    const kaAnimationInfo* shock = GetAnimationTable()->GetAnimation(55);
    ASSERT_NE(shock, nullptr);
    EXPECT_NE(std::find(shock->sequence.begin(), shock->sequence.end(),
                        machine->GetOverlay()->GetCurrentFrame()),
              shock->sequence.end());
    // One more step inside the second phase shows that the sound is started on entering it and not
    // again with the next update.
    machine->Update(kDt);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\TreatmentHeart2.ogg"), 1);
    // Forgets the sounds of this case, or the next one would count its shock on top of this one.
    sound_->played.clear();
  }
}

// The bed's lists: the bed prescriptions it asks for one after another, the
// pictures that show them, and the course past the bed at the end.
TEST_F(MachineKindsTest, TheBedRunsItsPatientsBedList) {
  struct Case {
    const char* name;
    std::vector<int> list;
  };
  // An entry of 1 asks for some kind from 1 to 4, while 0 and 5 are passed on as they are. So {1,
  // 5} gives one of the four kinds and then 5, and {1, 1} gives two different ones.
  const Case cases[] = {
      {"none", {}}, {"zero", {0}}, {"one", {1}}, {"two", {1, 1}}, {"odd", {1, 5}}};
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* bed = As<kaActionPointBed>(Machine(kBed, id));
    ASSERT_NE(bed, nullptr);
    // Another machine after the bed, so a wrongly queued one would show.
    Place(kaActionPointXRay(3), id + 100, 1, 700.0f, 300.0f);
    kaPatient* patient = Patient(id++, {kBed, kXRay});
    patient->GetCourse()->mBed = c.list;
    // The pharmacy keeps the orders of the earlier cases, so the counts below are taken from this
    // starting size.
    const size_t before = Queued().size();
    ASSERT_TRUE(bed->AcceptPatient(patient));
    EXPECT_TRUE(bed->NeedsCleaning());
    // This first delivery is the bed's ordinary prescription. With an empty list it starts the
    // treatment; with entries it turns on bed mode, and the bed waits again for the first of the
    // list.
    GivePrescription(kBed, patient->GetNumber());
    bed->OnNurseArrived(nurse_.get());
    std::vector<int> kinds;
    std::vector<int> infos;
    if (c.list.empty()) {
      EXPECT_FALSE(bed->IsBedMode());
      EXPECT_EQ(bed->GetState(), kaActionPointTreatment::kInUse);
      bed->Update(5.0f);
    } else {
      for (size_t step = 0; step < c.list.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(bed->IsBedMode());
        ASSERT_EQ(bed->GetState(), kaActionPointTreatment::kWaitingForPrescription);
        const auto& production = Pharmacy()->GetProduction();
        // One order per finished entry, not the whole list at once: for {1, 1} the queue holds
        // before + 1 in the first round and before + 2 in the second.
        ASSERT_EQ(production.size(), before + step + 1);
        auto* item = dynamic_cast<kaCarriableBedTreatment*>(production.back().get());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetId(), kBed);
        // Kind and picture are noted while the bed is still waiting, because the next order
        // replaces them; they are compared after the loop.
        kinds.push_back(item->GetBedKind());
        infos.push_back(bed->GetInfoIndex());
        GivePrescription(kBed, patient->GetNumber());
        bed->OnNurseArrived(nurse_.get());
        ASSERT_EQ(bed->GetState(), kaActionPointTreatment::kInUse);
        EXPECT_NE(bed->GetTreatmentSound(), 0u);
        // A single step longer than the treatment ends this entry. The bed then either orders the
        // next one or, after the last, is done.
        bed->Update(5.0f);
        EXPECT_EQ(bed->GetTreatmentSound(), 0u);
      }
    }
    EXPECT_EQ(bed->GetState(), kaActionPointTreatment::kDone);
    EXPECT_FALSE(bed->IsBedMode());
    EXPECT_EQ(patient->GetCourse()->mStep, 1);
    EXPECT_TRUE(patient->GetCourse()->mBed.empty());
    // Only bed prescriptions, never the next machine's.
    EXPECT_EQ(Queued().size(), before + c.list.size());
    ASSERT_EQ(kinds.size(), c.list.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
      const int kind = kinds[i];
      if (c.list[i] == 1) {
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 4);
      } else {
        EXPECT_EQ(kind, c.list[i]);
      }
      EXPECT_EQ(infos[i], kaActionPointBed::InfoIndexForKind(kind));
    }
    // Two entries of 1 in the same list must not give the same kind twice.
    if (c.list == std::vector<int>{1, 1}) {
      EXPECT_NE(kinds[0], kinds[1]);
    }
    bed->RemovePatient(patient);
  }
  // The four kinds show four different pictures, other kinds none.
  const std::set<int> shown = {
      kaActionPointBed::InfoIndexForKind(1), kaActionPointBed::InfoIndexForKind(2),
      kaActionPointBed::InfoIndexForKind(3), kaActionPointBed::InfoIndexForKind(4)};
  // A set drops repeats, so four members prove four different pictures. Which kind has which
  // picture is not fixed here.
  EXPECT_EQ(shown, (std::set<int>{1, 2, 3, 4}));
  for (int kind : {0, 5, -1}) EXPECT_EQ(kaActionPointBed::InfoIndexForKind(kind), -1);
}

// A patient who leaves the hospital from the bed, or is taken out of it,
// ends the bed mode and the bed's sound.
TEST_F(MachineKindsTest, APatientLeavingTheBedEndsItsBedMode) {
  for (bool gone : {true, false}) {
    SCOPED_TRACE(gone);
    auto* bed = As<kaActionPointBed>(Machine(kBed, gone ? 10 : 11));
    ASSERT_NE(bed, nullptr);
    kaPatient* patient = Patient(gone ? 1 : 2, {kBed, 0});
    patient->GetCourse()->mBed = {1, 1};
    ASSERT_TRUE(bed->AcceptPatient(patient));
    // The first delivery switches to bed mode and the second starts the first entry of the list,
    // so the patient leaves while the sound is playing and one entry is still to come.
    GivePrescription(kBed, patient->GetNumber());
    bed->OnNurseArrived(nurse_.get());
    GivePrescription(kBed, patient->GetNumber());
    bed->OnNurseArrived(nurse_.get());
    ASSERT_TRUE(bed->IsBedMode());
    ASSERT_NE(bed->GetTreatmentSound(), 0u);
    if (gone) {
      // The news is about some other patient, so the bed must carry on; the next call names its
      // own patient.
      bed->OnPatientGone(patient->GetNumber() + 1);
      EXPECT_TRUE(bed->IsBedMode());
      bed->OnPatientGone(patient->GetNumber());
    } else {
      bed->RemovePatient(patient);
      EXPECT_EQ(bed->GetTreatmentSound(), 0u);
      // Done and not free: the patient has lain in the bed, so it still has to be cleaned.
      EXPECT_EQ(bed->GetState(), kaActionPointTreatment::kDone);
    }
    EXPECT_FALSE(bed->IsBedMode());
  }
}

TEST_F(MachineKindsTest, BedAndCouchAreCleanedOnceAfterEveryPatientAndNeverBreak) {
  std::string tuning = machine_test::Tuning();
  // Replacing zero characters inserts: the couch gets a delay of half a second before its cleaning
  // particles, long enough to tell it from the bed, which fires at once.
  tuning.replace(tuning.find("</kaActionPointQuickTreat>"), 0,
                 "<TimeBeforeCleanParticles>0.5</TimeBeforeCleanParticles>");
  staff_test::InstallTuning(tuning);
  for (int type : {kBed, 4}) {
    SCOPED_TRACE(type);
    kaActionPointTreatment* machine = Machine(type, 10 + type);
    ASSERT_NE(machine, nullptr);
    EXPECT_FALSE(machine->Break());
    EXPECT_FALSE(machine->IsBroken());
    // IsFree is false even for this new machine, which accepts a patient just below, so it does
    // not tell whether a patient can be put there.
    EXPECT_FALSE(machine->IsFree());
    kaPatient* patient = Patient(type, {type, 0});
    ASSERT_TRUE(StartTreatment(machine, patient));
    if (type == 4) {
      machine->Update(kDt);
      EXPECT_EQ(machine->GetAnimation(), 6);
    }
    machine->Update(5.0f);
    ASSERT_EQ(machine->GetState(), kaActionPointTreatment::kDone);
    machine->RemovePatient(patient);
    machine->Update(kDt);
    // Dirty and empty: the bed's frame 2, the couch's used paper.
    if (type == kBed) {
      EXPECT_EQ(machine->GetCurrentFrame(), 2);
    } else {
      EXPECT_EQ(machine->GetAnimation(), 7);
    }
    // Hands full: the sheets stay.
    for (int i = 0; i < 4; ++i) {
      // Toolboxes fill the nurse's hands until she refuses one. Arriving like that, she cannot
      // take the sheets, and the machine must go on needing its cleaning.
      auto item = std::make_unique<kaCarriable>(0, kaCarriable::kToolbox);
      if (!nurse_->AddCarriable(item)) break;
    }
    machine->OnNurseArrived(nurse_.get());
    EXPECT_TRUE(machine->NeedsCleaning());
    // The call does the work: it takes one toolbox from her at a time until none is left, so the
    // loop needs no body.
    while (nurse_->TakeCarriableOfKind(kaCarriable::kToolbox)) {
    }
    machine->OnNurseArrived(nurse_.get());
    // Shows that the sheets really went into her hands, and takes them away again so that she is
    // empty-handed for the next type.
    ASSERT_NE(nurse_->TakeCarriableOfKind(kaCarriable::kDirtySheets), nullptr);
    float elapsed = 0.0f;
    for (int i = 0; i < 20; ++i) {
      machine->Update(kDt);
      elapsed += kDt;
      if (type == kBed) {
        EXPECT_EQ(As<kaActionPointBed>(machine)->GetCleanFireCount(), 1);
        EXPECT_NE(machine->GetCurrentFrame(), 2);
      } else {
        // The count turns from 0 to 1 at the tenth step, 10 * 0.05 = 0.5, and must stay 1 up to
        // the twentieth. The small margin is there because adding 0.05f ten times need not give
        // exactly 0.5.
        EXPECT_EQ(As<kaActionPointQuickTreat>(machine)->GetCleanFireCount(),
                  elapsed >= 0.5f - 1e-4f ? 1 : 0)
            << elapsed;
      }
    }
    // Taking the sheets does not free the machine by itself; the nurse's action has to be reported
    // as finished, and the state is looked at after one more update.
    machine->OnActionDone(nurse_.get());
    machine->Update(kDt);
    EXPECT_EQ(machine->GetState(), kaActionPointTreatment::kFree);
    EXPECT_FALSE(machine->NeedsCleaning());
  }
}

TEST_F(MachineKindsTest, TheCouchsFirstTutorialPatientClosesTheTutorsWindow) {
  auto* couch = As<kaActionPointQuickTreat>(Machine(4, 10));
  ASSERT_NE(couch, nullptr);
  GetTutorial()->SetStep(11108);
  kaPatient* patient = Patient(0, {4, 0});
  // No update runs in this test, so the closing of the window and the sound must both come from
  // accepting the patient or from the nurse's arrival.
  ASSERT_TRUE(StartTreatment(couch, patient));
  EXPECT_TRUE(GetTutorial()->IsWindowClosed());
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\TreatmentQuick.ogg"), 1);
}

TEST_F(MachineKindsTest, DeletingTheGameWithPatientsInBedsAndMachinesFreesEachOnce) {
  auto* bed = As<kaActionPointBed>(Machine(kBed, 10));
  auto* eyes = As<kaActionPointMachine>(Machine(20, 11));
  ASSERT_NE(bed, nullptr);
  ASSERT_NE(eyes, nullptr);
  kaPatient* lying = Patient(1, {kBed, 0});
  lying->GetCourse()->mBed = {1, 1};
  ASSERT_TRUE(bed->AcceptPatient(lying));
  GivePrescription(kBed, 1);
  bed->OnNurseArrived(nurse_.get());
  GivePrescription(kBed, 1);
  bed->OnNurseArrived(nurse_.get());
  // Both machines must be in the middle of their work, the bed with an entry of its list still to
  // come, so that the game is deleted while patients, machines and sounds are all in use.
  ASSERT_EQ(bed->GetState(), kaActionPointTreatment::kInUse);
  ASSERT_TRUE(StartTreatment(eyes, Patient(2, {20, 0})));
  bed->Update(kDt);
  eyes->Update(kDt);
  // Nothing is checked afterwards: the test passes if taking everything down does not crash. The
  // nurse belongs to the fixture and not to the game, so she is released separately, after it.
  DeleteGame();
  nurse_.reset();
}

TEST_F(MachineKindsTest, AmenitiesShowTheirAnimationsSortByTheirHeightAndKeepTheirType) {
  ASSERT_TRUE(GetTextureManager());
  kaActionPointTelevision television(34);
  kaActionPointWater water(15);
  for (auto [point, animation] : {std::pair<kaActionPoint*, int>{&television, 188}, {&water, 18}}) {
    SCOPED_TRACE(animation);
    point->Update(0.0f);
    EXPECT_EQ(point->GetAnimation(), animation);
    EXPECT_TRUE(point->IsPlaying());
    // Asked again every frame, it plays on rather than restarting.
    point->Update(0.4f);
    // The 0.4 seconds move the animation on. If asking for it again started it anew, the index
    // after the empty step would no longer match this one.
    const int index = point->GetSequenceIndex();
    point->Update(0.0f);
    EXPECT_EQ(point->GetSequenceIndex(), index);
    EXPECT_TRUE(point->IsPurchasable());
    // Without a sprite the sort key is its position; with one it moves by
    // a share of its height.
    point->SetPosition(100.0f, 200.0f);
    EXPECT_FLOAT_EQ(point->GetSortKeyY(), 200.0f);
  }
  // The ultrasound cart sorts the same way, in front of who stands at it.
  kaActionPointUltraScan ultrasound;
  ultrasound.SetPosition(100.0f, 200.0f);
  EXPECT_FLOAT_EQ(ultrasound.GetSortKeyY(), 200.0f);
  // The sheet each point is cut from, and the share of half its frame height by which the sort key
  // moves away from its position.
  struct Sheet {
    kaActionPoint* point;
    const wchar_t* name;
    int frames, columns, rows;
    float share;
  };
  const Sheet sheets[] = {{&television, L"Media\\Textures\\ap_television.dds", 4, 4, 1, -0.167f},
                          {&water, L"Media\\Textures\\ap_water.dds", 4, 4, 1, 0.72f},
                          {&ultrasound, L"Media\\Textures\\ap_ultrascan.dds", 8, 4, 2, 0.6f}};
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.share);
    kaActionPoint* point = sheet.point;
    ASSERT_TRUE(point->SetImage(GetTextureManager()->GetTexture(sheet.name), sheet.frames,
                                sheet.columns, sheet.rows, 0));
    point->SetVisible(true);
    const float h = point->GetFrameHeight();
    // With a height of zero the sort key would equal the position whatever the share, and the next
    // check would show nothing.
    ASSERT_GT(h, 0.0f);
    // For a frame 100 high the television's key would be 200 - 8.35 = 191.65, the water's 200 + 36
    // = 236 and the ultrasound's 200 + 30 = 230.
    EXPECT_NEAR(point->GetSortKeyY(), 200.0f + h * 0.5f * sheet.share, 1e-3f);
  }
  kaActionPointCloset closet(29);
  EXPECT_EQ(closet.GetType(), 29);
  // The argument of Clone is the new point's number, not its type, so the copy must still say 29.
  EXPECT_EQ(closet.Clone(3)->GetType(), 29);
  EXPECT_FALSE(closet.IsPurchasable());
  EXPECT_FALSE(closet.IsAvailable(0, 1));
  EXPECT_FALSE(closet.AcceptsDrops());
}

}  // namespace
