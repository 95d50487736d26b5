// The nurse's click queue: the action points the player clicked, served one
// at a time in click order. Each served point is told that the nurse arrived
// and loses one of its check boxes.
//
// There is no walk yet: the first target of the queue is reached at the next
// Update, whichever floor it is on.
#pragma once

#include <deque>

class kaActionPoint;
class kaNurse;

class kaNursePath {
 public:
  struct Target {
    kaActionPoint* point;
    int floor;
  };

  kaNursePath() = default;
  kaNursePath(const kaNursePath&) = delete;
  kaNursePath& operator=(const kaNursePath&) = delete;

  // The nurse who serves the queue (not owned); without one nothing is served.
  void SetNurse(kaNurse* nurse) { mNurse = nurse; }
  kaNurse* GetNurse() const { return mNurse; }

  // Appends the target; no test for duplicates (a point's check-box limit
  // bounds how often it can be queued). A null point is ignored.
  void AddTarget(kaActionPoint* point, int floor);
  // Every queued point, in queue order, loses one check box; the queue empties.
  void Clear();
  // Serves the first target: OnNurseArrived (the nurse), the tutorial told
  // when it is active, then RemoveCheckBox.
  void Update(float dt);

  const std::deque<Target>& GetQueue() const { return mQueue; }

 private:
  kaNurse* mNurse = nullptr;
  std::deque<Target> mQueue;
};

// The click queue, created on first use.
kaNursePath* GetNursePath();
void DeleteNursePath();
