// The tutorial that runs inside the first stages of the campaign and in the
// workshop: one numbered step at a time, a tutor window with the step's text
// (with or without an OK button) and bouncing arrows pointing at what the
// step is about. Each step waits for something: its window closed, a patient
// dropped on a kind of point, the nurse arriving somewhere, a treatment
// finished, a state of the hospital (polled every frame). While a step holds
// the game, the gates below decide whether the clock runs, who may come,
// where a patient may be dropped and where the nurse may go; every gate
// allows everything while the tutorial is inactive. While it is active
// patients' health stands still.
//
// The steps are rows of a table (kaTutorialSteps.cpp); a step id that is not
// in it closes the tutorial. A wait for a patient holds its number, never
// the patient: one who has left ends the wait.
#pragma once

#include <memory>
#include <vector>

class kaActionPoint;
class kaMessageBoxImg;
class kaNurse;
class kaObject;
class kaPatient;
struct kaTutorialStep;

class kaTutorial {
 public:
  // The angry-patient chain and where it ends.
  static constexpr int kFirstAngryStep = 30001;
  static constexpr int kLastAngryStep = 30004;

  kaTutorial();
  ~kaTutorial();
  kaTutorial(const kaTutorial&) = delete;
  kaTutorial& operator=(const kaTutorial&) = delete;

  // --- Life cycle
  // The arrow picture on that texture with its tip (bottom centre) as hot
  // spot, and the arrow targets of the clock and the workshop. Always true.
  bool Init(const wchar_t* arrowTexture);
  // A day of the campaign starts: its chain from 11000 + hospital x 1000 +
  // stage x 100 (none in endless mode).
  void StartStage();
  // The workshop's panel is in: its chain from 21001 + hospital x 1000 +
  // stage x 100.
  void StartWorkshop();
  void Update(float dt);
  // The arrows, then the window, while active or closing.
  void Render();
  // Before the next day: no wait, no arrows.
  void Reset();
  // The player skipped it (or a step is not in the table): the window flies
  // out, the arrows fade, and it is inactive.
  void Close();
  // The first patient alert: the angry-patient chain, once per profile. It
  // interrupts the step shown and returns to it afterwards.
  void StartAngryPatient();

  bool IsActive() const { return mActive; }
  bool IsClosing() const { return mClosing; }
  int GetStep() const { return mStep; }

  // --- Own operations
  // Active, showing that step: its arrows, entry actions and window.
  void SetStep(int step);
  void ShowWindow(int step, bool withOk);
  struct Placement {
    float hotX, hotY;  // fractions of the window's size
    float x, y;        // screen pixels
  };
  static Placement GetWindowPlacement(int step);
  // target: where the arrow's tip points, in design coordinates of an
  // 800-wide screen (the arrow adds the screen's side margin when drawn).
  void AddArrow(bool flipX, bool flipY, float targetX, float targetY);
  // An arrow over patient number n, d design pixels above it, following it;
  // drawn only while that patient exists.
  void AddPatientArrow(int patientNumber, float above);
  void HideArrows();
  void UpdateArrows(float dt);
  void RenderArrows();
  // The window flies out (it is not the player closing it: nothing moves on).
  void CloseWindow();

  // "Tutorial%d.%d.%d.%d" of a step id.
  static std::wstring GetTextKey(int step);
  // The step's row, or null when it is not in the table.
  static const kaTutorialStep* FindStep(int step);
  // Every row, in the table's order.
  static const std::vector<kaTutorialStep>& GetSteps();

  // --- Gates
  // The stage clock runs (and patients come by the spawn timer).
  bool IsTimeRunning() const;
  // While the clock is held: whether the next patient may come.
  bool MaySpawnPatient() const;
  // A window with an OK button is open: the game behind it waits.
  bool IsWindowClosed() const;
  // The floor may queue the nurse to that point.
  bool MayNurseWalkTo(kaActionPoint* point, kaNurse* nurse);
  // The floor may offer the dragged patient to that point, or drop it there.
  bool MayDropPatient(kaPatient* patient, kaActionPoint* point);
  // The elevator may send the patient to that floor.
  bool OnElevatorCall(kaPatient* patient, int floor);

  // --- Events
  // A patient was dropped on a point that accepted it.
  void OnPatientDropped(kaActionPoint* point, kaPatient* patient);
  // A pharmacy shelved a prescription of that patient on that floor.
  void OnPrescriptionShelved(int floor, int patientNumber);
  // A diagnosis or a treatment of that patient ended at that point; the
  // point and the patient's number (-1 for none) are remembered.
  void OnActionPointUsed(kaActionPoint* point, kaPatient* patient);
  // The nurse reached that point; remembered.
  void OnNurseArrived(kaActionPoint* point);

  kaActionPoint* GetLastUsedPoint() const { return mLastUsedPoint; }
  int GetLastUsedPatient() const { return mLastUsedPatient; }
  kaActionPoint* GetLastNurseArrival() const { return mLastNurseArrival; }
  kaActionPoint* GetLastDropPoint() const { return mLastDropPoint; }
  int GetLastDropPatient() const { return mLastDropPatient; }

  // --- State for tests and the stage harness
  kaMessageBoxImg* GetWindow() const { return mWindow.get(); }
  bool IsWaiting() const { return mWaiting; }
  bool IsWaitingForBalloon() const { return mWaitForBalloon; }
  int GetWaitPatient() const { return mWaitPatient; }
  int GetPendingStep() const { return mPendingStep; }
  int GetReturnStep() const { return mReturnStep; }
  int GetRememberedPatient() const { return mRememberedPatient; }
  float GetArrowTargetX() const { return mArrowTarget[0]; }
  float GetArrowTargetY() const { return mArrowTarget[1]; }
  bool IsOtherHalfDone() const { return mOtherHalfDone; }
  kaObject* GetArrowPicture() const { return mArrowPicture.get(); }
  struct Arrow {
    float target[2] = {0.0f, 0.0f};
    std::unique_ptr<kaObject> carrier;  // carries the bounce and the fade
    bool flipX = false;
    bool flipY = false;
    bool done = false;  // fading out, deleted when the fade ends
    int patient = -1;   // follows that patient number (-1: a fixed target)
    float above = 0.0f;
    int floor = -1;  // the target lies on that floor (-1: on the screen)
  };
  const std::vector<Arrow>& GetArrows() const { return mArrows; }
  // Where an arrow's tip is drawn on screen (a target on a floor is seen
  // through the game's camera); false when it is not drawn (it follows a
  // patient who has left).
  bool GetArrowTip(const Arrow& arrow, float* x, float* y) const;
  const float* GetClockPoint() const { return mClockPoint; }
  const float* GetWorkshopPoint(int index) const { return mWorkshopPoints[index]; }

 private:
  struct Tuning {
    float fadeSpeed, moveOffset, moveSpeed, moveFadeIn, moveFadeOut;
  };
  // The day's (or the workshop visit's) chain from base + hospital x 1000 +
  // stage x 100.
  void StartChain(int base);
  // The step's rows actions: arrows, window; entry actions when asked.
  void EnterStep(int step, bool entryActions);
  // Wait for that patient's walk (or balloon), then the pending step.
  void StartWait(int patientNumber, bool balloon, int pendingStep);
  void UpdateWait();
  void PollStep();
  // The player closed the window of the step shown.
  void OnWindowClosedByPlayer();
  // One of the two events of the shelving step has happened.
  void OnHalfDone();
  // Whether the event fits the step's trigger; then its outcome.
  bool Matches(const kaTutorialStep& row, int event, kaActionPoint* point,
               kaPatient* patient) const;
  void Fire(const kaTutorialStep& row, kaActionPoint* point, kaPatient* patient);
  void PlayWindowSounds();
  void RememberPointTarget(kaActionPoint* point);

  Tuning mTuning{};
  unsigned int mFlyInSound = 0;
  unsigned int mFlyOutSound = 0;
  float mClockPoint[2] = {0.0f, 0.0f};
  float mWorkshopPoints[6][2] = {};
  int mStep = 0;
  std::vector<Arrow> mArrows;
  std::unique_ptr<kaObject> mArrowPicture;
  float mArrowTarget[2] = {0.0f, 0.0f};
  int mArrowTargetFloor = 0;
  bool mActive = false;
  bool mClosing = false;
  bool mWaiting = false;
  bool mWaitForBalloon = false;
  std::unique_ptr<kaMessageBoxImg> mWindow;
  int mWaitPatient = -1;  // a number: the patient may leave meanwhile
  int mPendingStep = 0;
  int mReturnStep = -1;
  bool mOtherHalfDone = true;
  // The patient 11600 picked (by number), for the steps after it.
  int mRememberedPatient = -1;
  // The window's closing by the player was handled (the step stays).
  bool mCloseHandled = false;
  // The point a polled step watches was seen in use or dirty.
  bool mSeenBusy = false;
  int mWindowState = -1;  // the window's state in the last frame
  // A wait the angry-patient chain interrupted, restored after it.
  struct SavedWait {
    bool waiting = false, balloon = false;
    int patient = -1, pending = 0;
  } mSavedWait;

  kaActionPoint* mLastNurseArrival = nullptr;
  kaActionPoint* mLastDropPoint = nullptr;
  int mLastDropPatient = -1;
  kaActionPoint* mLastUsedPoint = nullptr;
  int mLastUsedPatient = -1;
};

// Created inactive on first use.
kaTutorial* GetTutorial();
// Deleted when a game ends; the next GetTutorial makes a new one.
void DeleteTutorial();
