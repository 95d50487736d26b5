/*
 * Moves the nurse from one clicked point to the next as a small state machine driven by Update.
 * While she walks or poses nothing changes; once idle she gets the next node, and when the nodes
 * run out Update settles a floor change or an arrival and plans again. mReady being false means
 * that a plan for the front target is in force, and mFloorChangePending makes the end of that plan
 * an elevator ride instead of an arrival. A target on another floor therefore takes two plans and
 * stays at the front through both.
 */
#include "staff/kaNursePath.h"

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "pathfinding/kaPathFinder.h"
#include "scene/kaMovementLinear.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"
#include "tutorial/kaTutorial.h"

namespace {

// Made on first use, deleted by DeleteNursePath (the session).
kaNursePath* gNursePath = nullptr;

}  // namespace

kaNursePath::~kaNursePath() {
  kaSound* sound = GetSound();
  sound->Release(mClickSound);
  sound->Release(mGoSound);
}

kaGame* kaNursePath::Session() const { return mGame ? mGame : FindGame(); }

kaLevel* kaNursePath::Floor(int index) const {
  kaGame* game = Session();
  return game ? game->GetFloor(index) : nullptr;
}

void kaNursePath::AddTarget(kaActionPoint* point, int floor) {
  if (!point) return;
  mQueue.push_back({point, floor});
  GetSound()->PlaySound(mClickSound, L"Media\\Audio\\LumraClick.ogg", false, false);
  mGoVoiceTimer = GetGlobalFloat(L"kaNurse", L"TimeBetweenCheckAndGo");
  mGoVoiceArmed = true;
}

void kaNursePath::Clear() {
  // Taken off the queue first, so a point that queues again from its
  // RemoveCheckBox does not disturb the walk.
  std::deque<Target> queue;
  queue.swap(mQueue);
  mNodePath.clear();
  mFloorChangePending = false;
  // Marked ready so that Update does not take the end of her present segment for an arrival.
  mReady = true;
  for (const Target& target : queue) target.point->RemoveCheckBox();
}

void kaNursePath::ForgetPoint(kaActionPoint* point) {
  if (!point || mQueue.empty()) return;
  // A walk planned for the first target must not end at the next one.
  if (mQueue.front().point == point && !mReady) {
    mNodePath.clear();
    mFloorChangePending = false;
    mReady = true;
  }
  std::erase_if(mQueue, [point](const Target& target) { return target.point == point; });
}

void kaNursePath::Update(float dt) {
  mGoVoiceTimer -= dt;
  if (mGoVoiceArmed && mGoVoiceTimer <= 0.0f) {
    GetSound()->PlayRandom(mGoSound, L"Media\\Audio\\LumraGo", 5, false, false);
    mGoVoiceArmed = false;
  }

  if (!mNurse) return;
  mNurse->Update(dt);
  if (mNurse->IsWalking() || mNurse->IsPoseRunning()) return;
  if (StartNextSegment()) return;

  mNodePath.clear();
  // ChangeFloor sets mReady again, so the end of a walk to the elevator skips Arrive and the
  // target stays at the front.
  if (mFloorChangePending) ChangeFloor();
  if (!mReady) Arrive();
  PlanNextTarget();
}

bool kaNursePath::StartNextSegment() {
  if (mNodePath.empty()) return false;
  const int node = mNodePath.front().id;
  mNodePath.pop_front();
  kaLevel* floor = Floor(mNurse->GetFloor());
  float x = 0.0f, y = 0.0f;
  // A node her floor lacks ends the walk where she stands.
  if (!floor || !floor->GetNodePosition(node, x, y)) return false;
  float speed = mNurse->GetSpeed();
  if (mNurse->GetCoffeeTimeLeft() > 0.0f) speed *= mNurse->GetSpeedMultiplier();
  mNurse->StartWalk(std::make_unique<kaMovementLinear>(x, y, speed));
  // Already the segment's far end while she still walks, so a plan made after it starts from
  // there.
  mNurse->SetWalkNode(node);
  return true;
}

void kaNursePath::ChangeFloor() {
  mFloorChangePending = false;
  mReady = true;
  if (kaGame* game = Session()) game->FlushElevatorQueue();
  kaLevel* from = Floor(mNurse->GetFloor());
  kaLevel* to = Floor(mTargetFloor);
  if (!to) return;
  if (from) from->RemoveNurse();
  to->SetNurse(mNurse);
  mNurse->SetFloor(mTargetFloor);
  // Without an elevator there she steps out at her target.
  kaActionPoint* exit = to->GetElevator();
  if (!exit && !mQueue.empty()) exit = mQueue.front().point;
  to->PlaceNurseAt(exit, mNurse);
}

void kaNursePath::Arrive() {
  mReady = true;
  if (mQueue.empty()) return;
  kaActionPoint* point = mQueue.front().point;
  // Off the queue before the callbacks: the tutorial may answer with Clear, which would otherwise
  // take this point's check box and leave the last line to take a second.
  mQueue.pop_front();
  point->OnNurseArrived(mNurse);
  kaTutorial* tutorial = GetTutorial();
  if (tutorial->IsActive()) tutorial->OnNurseArrived(point);
  point->RemoveCheckBox();
}

void kaNursePath::PlanNextTarget() {
  if (mQueue.empty()) return;
  const Target& target = mQueue.front();
  const int here = mNurse->GetFloor();
  kaLevel* floor = Floor(here);
  if (!floor || !Floor(target.floor)) {
    // A target on a floor the hospital does not have cannot be reached.
    kaActionPoint* point = target.point;
    mQueue.pop_front();
    point->RemoveCheckBox();
    return;
  }
  int goal = target.point->GetNurseNode();
  // With her on floor 0 and the target on floor 2, this plan leads to floor 0's elevator; after
  // ChangeFloor both floors are 2 and the next plan leads to the point.
  if (target.floor != here) {
    mFloorChangePending = true;
    mTargetFloor = target.floor;
    kaActionPoint* elevator = floor->GetElevator();
    goal = elevator ? elevator->GetNurseNode() : -1;
  }
  std::vector<kaBasedNode> path = FindPath(floor->GetWalkNodes(), mNurse->GetWalkNode(), goal);
  mNodePath.assign(path.begin(), path.end());
  // The first node is where she stands.
  if (!mNodePath.empty()) mNodePath.pop_front();
  // An empty path still counts as a plan: the next idle Update goes straight on to the floor
  // change or the arrival.
  mReady = false;
}

kaNursePath* GetNursePath() {
  if (!gNursePath) gNursePath = new kaNursePath();
  return gNursePath;
}

void DeleteNursePath() {
  kaNursePath* path = gNursePath;
  gNursePath = nullptr;
  delete path;
}
