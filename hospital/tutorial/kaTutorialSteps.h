// The tutorial's steps as data: for each step id its window, its arrows,
// what happens when the player closes its window, its entry action and the
// one event or state it waits for.
#pragma once

#include <vector>

// The action-point types the steps and the gates name.
namespace kaTutorialPoint {
constexpr int kBed = 1;
constexpr int kChair = 2;
constexpr int kXRay = 3;
constexpr int kCouch = 4;
constexpr int kTriage = 7;
constexpr int kElevator = 8;
constexpr int kLaundry = 10;
constexpr int kPharmacy = 11;
constexpr int kAmbulance = 12;
constexpr int kPhysiotherapy = 19;
}  // namespace kaTutorialPoint

struct kaTutorialArrowSpec {
  enum Target {
    kNone = 0,
    kFixed,         // P1-P9: index in point
    kAbovePatient,  // patient number index, `above` design pixels up
    kClock,         // the head-up display's clock
    kWorkshop,      // W1-W6: index in point
    kRemembered,    // the target an earlier event remembered
  };
  int target = kNone;
  int index = 0;
  float above = 0.0f;
  bool flipX = false;
  bool flipY = false;
};

struct kaTutorialStep {
  enum Window { kNoWindow = 0, kWithOk, kWithoutOk };
  // What closing the window does.
  enum Closed {
    kIgnore = 0,  // the step does not wait for it
    kNext,        // id + 1 (an id + 1 outside the table ends the chain)
    kHideNext,    // arrows hidden, then id + 1
    kHideStay,    // arrows hidden, the step stays
    kReturn,      // back to the step the angry-patient chain interrupted
  };
  enum Entry {
    kNoEntry = 0,
    kAdvance,           // id + 1 at once, without a window
    kClearNurseOrders,  // the nurse's queued orders go
    kHalvesOpen,        // neither half of the shelving step has happened
    kNeedsXRayAndBed,   // closes unless the hospital has both
  };
  // The event or state the step waits for.
  enum Trigger {
    kNoTrigger = 0,
    kDropped,         // a patient dropped on a point
    kUsed,            // a diagnosis or treatment ended
    kArrived,         // the nurse reached a point
    kUsedOrArrived,   // either, at a point holding the patient
    kSeated,          // polled: the patient sits on a point of that type
    kPointClean,      // polled: the first such point of floor 0 is free and clean
    kTimeRunningOut,  // polled: the stage's last quarter
    kFloorShown,      // polled: that floor shown, the camera still
  };
  enum Condition {
    kAnyPatient = 0,
    kBedListFromZero,   // the patient's bed list starts with 0
    kFirstMachineXRay,  // the patient's first machine is the X-ray
    kCourseFinished,    // the patient's course is over
  };
  enum Outcome {
    kGoNext = 0,   // the next step at once
    kWaitWalk,     // when the patient's walk has ended
    kWaitBalloon,  // when the patient shows its balloon
  };
  enum Remember {
    kRememberNothing = 0,
    kRememberPoint,    // the point's position, 50 up
    kRememberHead,     // the patient's head, 30 up
    kRememberPatient,  // the patient's number
  };
  static constexpr int kRememberedPatient = -2;
  static constexpr int kAny = -1;

  int id = 0;
  int window = kNoWindow;
  kaTutorialArrowSpec arrows[2] = {};
  int closed = kIgnore;
  int entry = kNoEntry;
  int trigger = kNoTrigger;
  int pointType = 0;   // 0: any point
  int patient = kAny;  // a number, kAny or kRememberedPatient
  int condition = kAnyPatient;
  int outcome = kGoNext;
  int remember = kRememberNothing;
  bool hideArrows = false;   // when the trigger fires
  bool closeWindow = false;  // when the trigger fires
};

// The nine fixed arrow targets P1-P9 in design coordinates.
extern const float kTutorialFixedTargets[9][2];

const std::vector<kaTutorialStep>& GetTutorialSteps();
