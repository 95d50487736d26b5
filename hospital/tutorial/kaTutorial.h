// The tutorial that runs inside the first stages: whether it is active and
// which step it shows. While it is active patients' health stands still.
//
// It has no step table, window or arrows yet: a step is started and closed,
// and the gates other classes ask answer by the step's rules. Every gate
// allows everything while the tutorial is inactive.
#pragma once

class kaActionPoint;
class kaNurse;
class kaPatient;

class kaTutorial {
 public:
  kaTutorial() = default;
  kaTutorial(const kaTutorial&) = delete;
  kaTutorial& operator=(const kaTutorial&) = delete;

  bool IsActive() const { return mActive; }
  int GetStep() const { return mStep; }

  // Active, showing that step.
  void SetStep(int step);
  // The player skipped it: inactive from now on.
  void Close() { mActive = false; }

  // The stage clock runs (and patients come by the spawn timer).
  bool IsTimeRunning() const;
  // While the clock is held: whether the next patient may come.
  bool MaySpawnPatient() const;
  // Its window is closed (there is no window yet: always).
  bool IsWindowClosed() const { return true; }
  // Hides the arrows and closes the window (there are neither yet).
  void HideArrows() {}
  void CloseWindow() {}

  // --- Called by the stage controller; narrow until the steps exist -------
  // The arrow picture; always true.
  bool Init(const wchar_t* arrowPicture);
  // A stage begins (no steps yet: the tutorial stays as it is).
  void StartStage();
  // The day starts again: the tutorial's steps from the stage's first.
  void Reset();
  void Update(float dt);
  // The window and arrows (nothing yet).
  void Render();
  // ---------------------------------------------------------------------------

  // The floor may queue the nurse to that point.
  bool MayNurseWalkTo(kaActionPoint* point, kaNurse* nurse);
  // The floor may offer the dragged patient to that point, or drop it there.
  bool MayDropPatient(kaPatient* patient, kaActionPoint* point);
  // A patient was dropped on a point that accepted it.
  void OnPatientDropped(kaActionPoint* point, kaPatient* patient);
  // The elevator may send the patient to that floor.
  bool OnElevatorCall(kaPatient* patient, int floor);
  // A pharmacy shelved a prescription of that patient on that floor.
  void OnPrescriptionShelved(int floor, int patientNumber);

  // A diagnosis or a treatment of that patient ended at that point; the
  // point and the patient's number (-1 for none) are remembered so a step
  // can wait for them.
  void OnActionPointUsed(kaActionPoint* point, kaPatient* patient);
  kaActionPoint* GetLastUsedPoint() const { return mLastUsedPoint; }
  int GetLastUsedPatient() const { return mLastUsedPatient; }

  // The nurse reached that point; remembered so a step can wait for it.
  void OnNurseArrived(kaActionPoint* point);
  kaActionPoint* GetLastNurseArrival() const { return mLastNurseArrival; }
  // The point and the patient number of the last drop reported.
  kaActionPoint* GetLastDropPoint() const { return mLastDropPoint; }
  int GetLastDropPatient() const { return mLastDropPatient; }

 private:
  // One of the two events the shelving step waits for has happened: the
  // first one is remembered, the second moves on.
  void OnHalfDone();

  bool mActive = false;
  int mStep = 0;
  bool mOtherHalfDone = true;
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
