// The tutorial that runs inside the first stages: whether it is active and
// which step it shows. While it is active patients' health stands still.
//
// It has no step table, window or arrows yet: a step is started and closed,
// nothing more.
#pragma once

class kaActionPoint;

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

  // The nurse reached that point; remembered so a step can wait for it.
  void OnNurseArrived(kaActionPoint* point);
  kaActionPoint* GetLastNurseArrival() const { return mLastNurseArrival; }

 private:
  bool mActive = false;
  int mStep = 0;
  kaActionPoint* mLastNurseArrival = nullptr;
};

// Created inactive on first use.
kaTutorial* GetTutorial();
// Deleted when a game ends; the next GetTutorial makes a new one.
void DeleteTutorial();
