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

 private:
  // A new gesture, queued; false when there is nothing to do.
  bool Plan(kaGame* game);
  bool PlanOrder(kaGame* game);
  bool PlanDrag(kaGame* game);
  void QueueDrag(float fromX, float fromY, float toX, float toY);
  void QueueClick(float x, float y);

  std::deque<Pointer> mGesture;
  Pointer mLast;
  int mDrags = 0;
  int mOrders = 0;
};
