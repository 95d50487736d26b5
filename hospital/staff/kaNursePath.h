// The nurse's click queue: the action points the player clicked, served one
// at a time in click order. The nurse walks to the first target along her
// floor's walk graph, one straight segment per node, changes floors through
// the elevator when the target is on another floor, and on arrival the point
// is told (OnNurseArrived) and loses one check box. The queue also plays the
// click sound and, a moment after the last click, one go voice.
#pragma once

#include <deque>

#include "pathfinding/kaBasedNode.h"
#include "scene/kaUpdateable.h"

class kaActionPoint;
class kaGame;
class kaLevel;
class kaNurse;

class kaNursePath : public kaUpdateable {
 public:
  struct Target {
    kaActionPoint* point;
    int floor;
  };

  kaNursePath() = default;
  kaNursePath(const kaNursePath&) = delete;
  kaNursePath& operator=(const kaNursePath&) = delete;
  // Releases its sounds and frees the queue without touching its points
  // (the floors may be gone already).
  ~kaNursePath() override;

  // The session that gives the floors (null: the running one) and the nurse
  // (not owned; she stands in a floor's layer). Set when the session makes
  // her; the session clears the queue before it deletes floors or points.
  void SetSession(kaGame* game, kaNurse* nurse) {
    mGame = game;
    mNurse = nurse;
  }
  void SetNurse(kaNurse* nurse) { mNurse = nurse; }
  kaNurse* GetNurse() const { return mNurse; }

  // Appends the target (no test for duplicates: a point's check-box limit
  // bounds how often it can be queued), plays the click and arms the go
  // voice. A null point is ignored.
  void AddTarget(kaActionPoint* point, int floor);
  // Every queued point, in queue order, loses one check box; the queue and
  // the path empty. The segment she walks is finished, no other starts.
  void Clear();
  void ClearNodePath() { mNodePath.clear(); }
  // The point is about to go (replaced, sold, deleted): its entries leave the
  // queue without touching it, and a walk to it ends after its segment.
  void ForgetPoint(kaActionPoint* point);

  // Go voice, the nurse's own step, then her walk: the next segment, or the
  // floor change, the arrival and the planning of the next target.
  void Update(float dt) override;

  const std::deque<Target>& GetQueue() const { return mQueue; }
  const std::deque<kaBasedNode>& GetNodePath() const { return mNodePath; }
  // No walk to the first target is planned.
  bool IsReady() const { return mReady; }
  bool IsFloorChangePending() const { return mFloorChangePending; }
  int GetTargetFloor() const { return mTargetFloor; }
  bool IsGoVoiceArmed() const { return mGoVoiceArmed; }

 private:
  kaGame* Session() const;
  kaLevel* Floor(int index) const;
  // Takes the next node off the path and walks her there; false when the
  // path is empty or its node is not on her floor (the walk then ends).
  bool StartNextSegment();
  // She is at the elevator: the riders are let out and she steps out on the
  // target floor.
  void ChangeFloor();
  void Arrive();
  void PlanNextTarget();

  kaGame* mGame = nullptr;
  std::deque<kaBasedNode> mNodePath;
  std::deque<Target> mQueue;
  kaNurse* mNurse = nullptr;
  bool mReady = true;
  bool mFloorChangePending = false;
  int mTargetFloor = 0;
  unsigned int mClickSound = 0;
  unsigned int mGoSound = 0;
  bool mGoVoiceArmed = false;
  float mGoVoiceTimer = 0.0f;
};

// The click queue, created on first use.
kaNursePath* GetNursePath();
void DeleteNursePath();
