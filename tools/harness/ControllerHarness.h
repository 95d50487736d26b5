// A whole game played headless through the stage controller's frame, the way
// the screen state machine runs it in state 8: the pointer and keys injected
// into the engine, the engine's frame, the cursor and the music player, then
// kaStageController::Update (and Render when asked).
//
// The ControllerPilot decides the input of every frame from what the game
// shows, acting only as a player would: in the cutscene it presses Enter; it
// clicks OK on the objectives panel; in play it lets the scripted player act
// (or nobody, for a day meant to be lost); on the end screen it clicks the
// button its choice names and answers a question Yes; in the pause menu it
// clicks the button asked for and answers Yes; a letter it answers with a
// click.
//
// The caller installs the services (StageHarness::InstallServices) and a
// profiles store with a current player.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "ScriptedPlayer.h"

class kaEndScreen;
class kaStageController;
class kaWorkshop;
class hgeGUIObject;

class ControllerPilot {
 public:
  struct Input {
    float x = 400.0f;
    float y = 300.0f;
    bool down = false;
    int key = 0;  // a key held this frame (0 none)
  };

  // The button the end screen is closed with (7 Try again, 8 Quit/Done);
  // by default Done after a win, Try again after a loss.
  std::function<int(const kaEndScreen&)> endScreenChoice;
  // In play: the scripted player acts, or nobody does.
  bool playing = true;
  // When set, the next day in play is paused with Escape and this button of
  // the pause menu is clicked; it clears once chosen.
  int pauseChoice = 0;

  // While set, nobody touches anything (a screen held still to be looked at).
  bool hold = false;
  // In the workshop: once a visit, the cheapest item it can pay that has a
  // free place is bought and placed at the first place in view. Otherwise it
  // does only what the workshop's tutor asks and then starts the next day.
  bool shop = false;
  // Once a game, on a visit without a lesson, the outfit tab is opened and
  // its red slider dragged to a quarter.
  bool dress = false;
  // Purchases placed and items sold in the workshop so far.
  int purchases = 0;
  int sales = 0;

  // The input of the next frame.
  Input Next(kaStageController* controller);
  // Into the engine for its next frame: the pointer, and the button and key
  // where they changed since last.
  static void Inject(const Input& last, const Input& next);
  void Reset();
  ScriptedPlayer& GetPlayer() { return mPlayer; }

 private:
  void Click(const hgeGUIObject* control);
  void ClickAt(float x, float y);
  // Pressed at one point, moved in steps to the other, released there.
  void DragAt(float x0, float y0, float x1, float y1);
  void Press(int key);
  // The workshop's next input: the tutor's window, its lesson, shopping, the
  // blinking places of the hospital view, the next day.
  void PlanWorkshop(kaStageController* controller);
  // Selects and buys the cheapest item it can pay with a free place; false
  // when there is none.
  bool PlanPurchase(kaWorkshop* workshop);

  bool mShopped = false;
  bool mDressed = false;
  // Frames waited for the Buy button of a selection that can be bought.
  int mBuyWaits = 0;
  static constexpr int kBuyWaitFrames = 30;

  ScriptedPlayer mPlayer;
  std::deque<Input> mQueue;
  Input mLast;
};

class ControllerHarness {
 public:
  ControllerHarness();
  ~ControllerHarness();
  ControllerHarness(const ControllerHarness&) = delete;
  ControllerHarness& operator=(const ControllerHarness&) = delete;

  // A new controller started in that mode and difficulty; false when it
  // could not start (it is deleted then).
  bool Start(int mode, int difficulty);
  // One frame; the controller's result (0 go on, 4, 5, 6).
  int Step(bool draw = false);
  // Frames until done() holds or the controller returns non-zero or
  // maxFrames have run; the last result.
  int RunUntil(const std::function<bool()>& done, int maxFrames);
  // The controller goes, with the session, display and tutorial.
  void Finish();

  kaStageController* Get() const { return mController.get(); }
  ControllerPilot& GetPilot() { return mPilot; }
  int GetFrames() const { return mFrames; }

 private:
  std::unique_ptr<kaStageController> mController;
  ControllerPilot mPilot;
  ControllerPilot::Input mInjected;
  int mFrames = 0;
};
