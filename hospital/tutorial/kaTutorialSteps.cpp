/*
 * Builds the tutorial's step table once and hands out a read-only reference to it. Each row begins
 * as a default step with an id and a window, chained calls fill in what differs, and the finished
 * row is copied into the vector. Nothing here runs a step: the rows only say what to show, what to
 * wait for and where to go. Chains rest on consecutive ids, since closing with kNext means id + 1
 * and a gap in the ids ends the chain.
 */
#include "tutorial/kaTutorialSteps.h"

// P1 is entry 0, so Fixed(5) stores index 4 and points at 229, 166.
const float kTutorialFixedTargets[9][2] = {
    {479.0f, 389.0f}, {754.0f, 346.0f}, {71.0f, 316.0f},  {181.0f, 176.0f}, {229.0f, 166.0f},
    {129.0f, 240.0f}, {640.0f, 250.0f}, {760.0f, 350.0f}, {300.0f, 300.0f},
};

namespace {

using Step = kaTutorialStep;
using ArrowSpec = kaTutorialArrowSpec;

using namespace kaTutorialPoint;

// A row, built up by its parts.
struct Row {
  Step s;
  // Whatever the chain leaves unset keeps the step's defaults: no arrows, closing ignored, no
  // trigger, any patient.
  Row(int id, int window) {
    s.id = id;
    s.window = window;
  }
  // Takes the one-based P number, 1 to 9, and stores it zero-based; the range is not checked.
  Row& Fixed(int p, bool flipX = false, bool flipY = false) {
    return Arrow({ArrowSpec::kFixed, p - 1, 0.0f, flipX, flipY});
  }
  // W numbers are one-based as well, while the patient number in Above is stored unshifted.
  Row& Workshop(int w, bool flipY = false) {
    return Arrow({ArrowSpec::kWorkshop, w - 1, 0.0f, false, flipY});
  }
  Row& Above(int patient, float by) {
    return Arrow({ArrowSpec::kAbovePatient, patient, by, false, false});
  }
  Row& Clock() { return Arrow({ArrowSpec::kClock, 0, 0.0f, false, true}); }
  Row& Remembered() { return Arrow({ArrowSpec::kRemembered, 0, 0.0f, false, false}); }
  // The first arrow goes to slot 0 and the next to slot 1; a third would overwrite slot 1. Step
  // 11105 thus gets patient 0 in slot 0 and P1 in slot 1.
  Row& Arrow(ArrowSpec spec) {
    (s.arrows[0].target == ArrowSpec::kNone ? s.arrows[0] : s.arrows[1]) = spec;
    return *this;
  }
  Row& Closed(int closed) {
    s.closed = closed;
    return *this;
  }
  Row& Entry(int entry) {
    s.entry = entry;
    return *this;
  }
  // A row holds a single trigger, so a second call would replace the first. For kFloorShown the
  // pointType argument carries the floor number instead of a point type.
  Row& On(int trigger, int pointType, int patient, int outcome = Step::kGoNext) {
    s.trigger = trigger;
    s.pointType = pointType;
    s.patient = patient;
    s.outcome = outcome;
    return *this;
  }
  Row& If(int condition) {
    s.condition = condition;
    return *this;
  }
  Row& Keep(int remember) {
    s.remember = remember;
    return *this;
  }
  Row& Hide() {
    s.hideArrows = true;
    return *this;
  }
  Row& Shut() {
    s.closeWindow = true;
    return *this;
  }
  // Lets push_back take a chained row directly. The step is copied out while the temporary Row
  // still exists, so no reference to it outlives the statement.
  operator Step() const { return s; }
};

constexpr int kOk = Step::kWithOk;
constexpr int kNoOk = Step::kWithoutOk;
// This is the window value, not the kNone that marks an arrow slot as empty.
constexpr int kNone = Step::kNoWindow;
constexpr int kAny = Step::kAny;
constexpr int kTheOne = Step::kRememberedPatient;

// Consecutive rows with an OK window that go on when it is closed.
void Closing(std::vector<Step>& rows, int first, int last) {
  // Both ends are included: 12501 to 12503 makes three rows, and closing the last asks for 12504,
  // which is not in the table, so the chain ends.
  for (int id = first; id <= last; ++id) rows.push_back(Row(id, kOk).Closed(Step::kNext));
}

std::vector<Step> MakeSteps() {
  std::vector<Step> r;
  // Hospital 0, stage 1: the first patient through the desk to the couch,
  // cleaning, the laundry, the ambulance and the clock.
  r.push_back(Row(11100, kNone).Entry(Step::kAdvance));
  r.push_back(Row(11101, kOk).Closed(Step::kNext));
  r.push_back(Row(11102, kOk).On(Step::kSeated, kChair, 0, Step::kWaitWalk));
  r.push_back(Row(11103, kOk).Above(0, 80.0f).Closed(Step::kNext));
  r.push_back(Row(11104, kOk).Fixed(1).Closed(Step::kNext));
  r.push_back(
      Row(11105, kNoOk).Above(0, 80.0f).Fixed(1).On(Step::kDropped, kTriage, 0, Step::kWaitWalk));
  r.push_back(Row(11106, kOk).On(Step::kUsed, kTriage, 0));
  r.push_back(Row(11107, kNoOk).Fixed(2).On(Step::kDropped, kCouch, 0, Step::kWaitWalk));
  r.push_back(Row(11108, kNoOk).Fixed(4).On(Step::kUsed, kCouch, 0));
  r.push_back(Row(11109, kOk).Closed(Step::kNext));
  // Waits for a state of the couch rather than for a patient, hence kAny.
  r.push_back(Row(11110, kNoOk).Fixed(2).On(Step::kPointClean, kCouch, kAny));
  r.push_back(Row(11111, kNoOk).Fixed(5).On(Step::kArrived, kLaundry, kAny));
  r.push_back(Row(11112, kOk).On(Step::kUsed, kCouch, 1));
  r.push_back(Row(11113, kOk).Fixed(6, true, true).Closed(Step::kNext));
  r.push_back(Row(11114, kOk).Closed(Step::kNext));
  r.push_back(Row(11115, kOk).On(Step::kUsed, kTriage, 2, Step::kWaitBalloon));
  r.push_back(Row(11116, kOk).Closed(Step::kNext));
  r.push_back(Row(11117, kNoOk).Fixed(3).On(Step::kDropped, kAmbulance, 2));
  r.push_back(Row(11118, kOk).On(Step::kTimeRunningOut, 0, kAny));
  // The clock arrow is hidden first; there is no 11120, so the chain ends here.
  r.push_back(Row(11119, kOk).Clock().Closed(Step::kHideNext));

  // Stage 2: a bed, its dirty sheets to the laundry.
  r.push_back(Row(11200, kNone).On(Step::kUsed, kBed, kAny).Keep(Step::kRememberPoint));
  r.push_back(Row(11201, kOk).Closed(Step::kNext));
  // The arrow uses the bed position that 11200 stored through Keep; 11201 remembers nothing
  // itself, so that position is still there.
  r.push_back(Row(11202, kNoOk).Remembered().Entry(Step::kClearNurseOrders));
  r.push_back(Row(11203, kNoOk).Fixed(5));
  r.push_back(Row(11204, kOk).On(Step::kArrived, kLaundry, kAny));
  r.push_back(Row(11205, kOk).Closed(Step::kNext));

  // Stage 3: a patient waits on a chair while the machine is busy.
  r.push_back(Row(11300, kNone).On(Step::kUsed, kTriage, 1));
  r.push_back(Row(11301, kOk).Closed(Step::kNext));
  // Hide takes both arrows away when the drop happens, not when the step is shown.
  r.push_back(Row(11302, kNoOk).Above(1, 100.0f).Fixed(9).On(Step::kDropped, kChair, 1).Hide());
  r.push_back(Row(11303, kOk).Closed(Step::kNext));

  // Stage 5: a bed treatment.
  r.push_back(Row(11500, kNone)
                  .On(Step::kUsedOrArrived, kBed, kAny, Step::kWaitBalloon)
                  .If(Step::kBedListFromZero)
                  .Keep(Step::kRememberPoint));
  r.push_back(Row(11501, kOk).Remembered().Closed(Step::kHideNext));
  r.push_back(Row(11502, kOk).Fixed(4).Closed(Step::kHideNext));

  // Stage 6: the X-ray, then a bed.
  r.push_back(Row(11600, kNone)
                  .Entry(Step::kNeedsXRayAndBed)
                  .On(Step::kUsed, kTriage, kAny, Step::kWaitBalloon)
                  .If(Step::kFirstMachineXRay)
                  .Keep(Step::kRememberPatient));
  // kTheOne ties this step and the next to the patient number 11600 remembered. With kAny, another
  // patient's X-ray would move the chain on.
  r.push_back(Row(11601, kOk).On(Step::kUsed, kXRay, kTheOne));
  r.push_back(Row(11602, kOk).On(Step::kUsed, kBed, kTheOne));
  r.push_back(Row(11603, kOk).Closed(Step::kNext));

  // Hospital 1, stage 5: a machine breaks.
  r.push_back(Row(12500, kNone));
  Closing(r, 12501, 12503);

  // Hospital 2, stage 1: the elevator, the upper floor and its pharmacy.
  r.push_back(Row(13100, kNone).Entry(Step::kAdvance));
  r.push_back(
      Row(13101, kOk).On(Step::kUsed, kTriage, 0, Step::kWaitBalloon).Keep(Step::kRememberHead));
  r.push_back(Row(13102, kOk).Remembered().Closed(Step::kHideNext));
  r.push_back(Row(13103, kNoOk).Fixed(7, false, true).On(Step::kDropped, kElevator, 0).Hide());
  r.push_back(Row(13104, kOk).Closed(Step::kNext));
  // The 1 is the floor to be shown, not the chair's or the bed's point type.
  r.push_back(Row(13105, kNoOk).Fixed(8).On(Step::kFloorShown, 1, kAny));
  r.push_back(Row(13106, kOk).Closed(Step::kNext));
  // The step depends on two events, which one trigger field cannot express. Its entry action marks
  // both as open, and the row has no trigger of its own.
  r.push_back(Row(13107, kNoOk).Entry(Step::kHalvesOpen));
  // Closing the window only hides the arrow. The step stays current until patient 0 has been
  // treated at the physiotherapy point.
  r.push_back(Row(13108, kOk).Fixed(4).Closed(Step::kHideStay).On(Step::kUsed, kPhysiotherapy, 0));
  // Point type 0 accepts any point, so the condition is what holds the step back until the
  // patient's whole course is over.
  r.push_back(
      Row(13109, kOk).Closed(Step::kHideStay).On(Step::kUsed, 0, 0).If(Step::kCourseFinished));
  r.push_back(Row(13110, kOk).Closed(Step::kNext));

  // Hospital 5, stage 1: the elevator to the third floor.
  r.push_back(Row(16100, kNone).Entry(Step::kAdvance));
  r.push_back(Row(16101, kOk).On(Step::kUsed, kTriage, 0));
  r.push_back(Row(16102, kNoOk).On(Step::kDropped, kElevator, 0));
  r.push_back(Row(16103, kNoOk));
  r.push_back(Row(16104, kOk).Closed(Step::kNext));

  // The workshop's chains, moved on by the workshop's screens.
  Closing(r, 21201, 21202);
  // 21202 leads here by id + 1; the row has an arrow but no window, trigger or closing action.
  r.push_back(Row(21203, kNone).Workshop(1));
  r.push_back(Row(21204, kNoOk));
  r.push_back(Row(21205, kOk).Workshop(6, true).Closed(Step::kNext));
  // Closing leaves this step current, unlike kNext, which would look for 21207 and end the chain.
  r.push_back(Row(21206, kOk).Closed(Step::kHideStay));
  r.push_back(Row(21301, kOk).Closed(Step::kNext));
  r.push_back(Row(21302, kOk).Closed(Step::kHideStay));
  r.push_back(Row(21401, kOk).Closed(Step::kHideStay));
  r.push_back(Row(21501, kOk).Workshop(4, true).Closed(Step::kNext));
  r.push_back(Row(21502, kOk).Closed(Step::kHideStay));
  r.push_back(Row(21701, kNoOk).Workshop(5, true));
  Closing(r, 21702, 21705);
  r.push_back(Row(22101, kOk).Closed(Step::kNext));
  r.push_back(Row(22102, kNoOk).Workshop(4, true));
  r.push_back(Row(22103, kNoOk).Workshop(2));
  r.push_back(Row(22104, kNoOk));
  r.push_back(Row(22105, kOk));
  r.push_back(Row(22106, kNoOk).Workshop(3, true));
  r.push_back(Row(22107, kOk));
  r.push_back(Row(22601, kOk).Closed(Step::kNext));
  r.push_back(Row(22602, kNoOk).Workshop(5, true));
  r.push_back(Row(22603, kOk).Closed(Step::kNext));
  r.push_back(Row(23201, kOk).Closed(Step::kNext));
  r.push_back(Row(23202, kNoOk).Workshop(5, true));
  r.push_back(Row(23203, kOk).Closed(Step::kNext));

  // The angry patient, once per profile.
  Closing(r, 30001, 30003);
  // 30003 reaches this row by id + 1; kReturn then goes back to the interrupted step instead of
  // ending the chain.
  r.push_back(Row(30004, kOk).Closed(Step::kReturn));
  return r;
}

}  // namespace

const std::vector<kaTutorialStep>& GetTutorialSteps() {
  // Built on the first call and kept until the program ends. The vector is const, so references to
  // its rows stay valid.
  static const std::vector<kaTutorialStep> steps = MakeSteps();
  return steps;
}
