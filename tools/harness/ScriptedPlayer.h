// The player of the stage harness. It looks at the floor on screen and acts
// only through the pointer, in screen coordinates, as a person would:
// - it drags each new patient to the triage desk, a diagnosed one to the
//   first machine of its course when that machine is free and to a waiting
//   chair while it is busy, and a treated one on to its course's next machine
//   (or a chair);
// - it clicks a prescription on the pharmacy's shelf and then the machine
//   that waits for it, so the nurse fetches and delivers it; the toolbox and
//   then a broken machine; a machine to take its dirty sheets and then the
//   laundry; and the counter to put back what she carries in vain;
// - in a hospital of several floors it drags a patient whose next machine
//   stands on another floor to the elevator and, with more than two floors,
//   clicks that floor's button beside the door; it clicks the head-up
//   display's floor arrow (the wheel while none shows) towards the nearest
//   floor with something to do when its own floor has nothing left, or when
//   it has stayed a while and another floor waits; the nurse rides the
//   elevator to the errands of the floor on screen.
// A gesture spans frames: a drag moves to the patient, presses, moves to the
// target in steps and releases; a click presses and releases.
// While the tutorial runs, the player reads its tutor first: it presses the
// OK button of a window that has one, keeps its hands off while the tutor
// waits for the first patient to sit down, makes the drops a step asks for
// that the usual play would not (the patient to the ambulance, the patient
// to a chair), holds back the patient the tutor is about to talk about, and
// once tries a drop the tutor forbids (the waiting patient to its machine).
#pragma once

#include <deque>
#include <map>

class kaActionPoint;
class kaGame;

class ScriptedPlayer {
 public:
  struct Pointer {
    float x = 400.0f;
    float y = 300.0f;
    bool down = false;
    // Wheel notches turned in this frame: up a floor (+1) or down (-1).
    int wheel = 0;
  };

  // A screen point of the shown floor where that point's picture takes the
  // press, on screen and clear of the head-up display's controls; false when
  // none is in view.
  static bool ScreenPointOn(kaGame* game, kaActionPoint* point, float& sx, float& sy);

  // The pointer for the next frame: the next step of the gesture under way,
  // or the first of a new one, or the pointer held still.
  Pointer Next(kaGame* game);
  void Reset();

  int GetDrags() const { return mDrags; }
  int GetOrders() const { return mOrders; }
  // Patients dragged onto an elevator, elevator buttons clicked, floor
  // changes asked for (arrows or wheel).
  int GetRides() const { return mRides; }
  int GetFloorButtons() const { return mFloorButtons; }
  int GetFloorChanges() const { return mFloorChanges; }
  int GetOkPresses() const { return mOkPresses; }
  // The drops the tutor forbade that the player tried.
  int GetForbiddenTries() const { return mForbiddenTries; }

 private:
  // A new gesture, queued; false when there is nothing to do.
  bool Plan(kaGame* game);
  // Each for the floor of that index, in the screen's coordinates of that
  // floor when it is shown.
  bool PlanOrder(kaGame* game, int floorIndex);
  bool PlanDrag(kaGame* game, int floorIndex);
  // The button of the rider's floor beside the shown elevator door.
  bool PlanFloorButton(kaGame* game);
  // The floor arrow (or the wheel) towards the nearest other floor with
  // something to do.
  bool PlanFloorChange(kaGame* game);
  // Whether that floor has a machine waiting for its prescription, or
  // PlanOrder or PlanDrag would find something there; nothing is queued.
  bool HasWork(kaGame* game, int floorIndex);
  // What the tutor asks for now; true when it decided the frame (a gesture
  // queued, or waiting).
  bool PlanTutorial(kaGame* game);
  // The tutor window's OK, when it waits for it.
  bool PressTutorialOk();
  // A drag of that patient onto a point of that type on the shown floor.
  bool DragTo(kaGame* game, int patientNumber, int type);
  void QueueDrag(float fromX, float fromY, float toX, float toY);
  // A nurse order: a tap on the floor.
  void QueueClick(float x, float y);
  // A press and release in place.
  void QueueTap(float x, float y);

  std::deque<Pointer> mGesture;
  Pointer mLast;
  int mDrags = 0;
  int mOrders = 0;
  int mRides = 0;
  int mFloorButtons = 0;
  int mFloorChanges = 0;
  // The floor each patient sent to an elevator rides to, by number.
  std::map<int, int> mRideTargets;
  // The floor on screen, since when (stage seconds), and when the other
  // floors are looked at next.
  int mShownFloor = -1;
  float mShownSince = 0.0f;
  float mNextLookAround = 0.0f;
  int mOkPresses = 0;
  int mForbiddenTries = 0;
  // A patient the usual play leaves where it is (-1: none).
  int mHeldPatient = -1;
  // Frames left before the next look for something to do.
  int mRestFrames = 0;
};
