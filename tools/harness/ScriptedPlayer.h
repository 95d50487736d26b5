// The player of the stage harness. It looks at the floor on screen and acts
// only through the pointer, in screen coordinates, as a person would:
// - it drags each new patient to the triage desk, a diagnosed one to the
//   first machine of its course when that machine is free and to a waiting
//   chair while it is busy, and a treated one on to its course's next machine
//   (or a chair);
// - it clicks a prescription on the pharmacy's shelf and then the machine
//   that waits for it, so the nurse fetches and delivers it; the toolbox and
//   then a broken machine; a machine to take its dirty sheets and then the
//   laundry; and the counter to put back what she carries in vain.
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

class kaGame;

class ScriptedPlayer {
 public:
  struct Pointer {
    float x = 400.0f;
    float y = 300.0f;
    bool down = false;
  };

  // The pointer for the next frame: the next step of the gesture under way,
  // or the first of a new one, or the pointer held still.
  Pointer Next(kaGame* game);
  void Reset();

  int GetDrags() const { return mDrags; }
  int GetOrders() const { return mOrders; }
  int GetOkPresses() const { return mOkPresses; }
  // The drops the tutor forbade that the player tried.
  int GetForbiddenTries() const { return mForbiddenTries; }

 private:
  // A new gesture, queued; false when there is nothing to do.
  bool Plan(kaGame* game);
  bool PlanOrder(kaGame* game);
  bool PlanDrag(kaGame* game);
  // What the tutor asks for now; true when it decided the frame (a gesture
  // queued, or waiting).
  bool PlanTutorial(kaGame* game);
  // The tutor window's OK, when it waits for it.
  bool PressTutorialOk();
  // A drag of that patient onto a point of that type on the shown floor.
  bool DragTo(kaGame* game, int patientNumber, int type);
  void QueueDrag(float fromX, float fromY, float toX, float toY);
  void QueueClick(float x, float y);

  std::deque<Pointer> mGesture;
  Pointer mLast;
  int mDrags = 0;
  int mOrders = 0;
  int mOkPresses = 0;
  int mForbiddenTries = 0;
  // A patient the usual play leaves where it is (-1: none).
  int mHeldPatient = -1;
};
