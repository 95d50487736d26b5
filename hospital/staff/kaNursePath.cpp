#include "staff/kaNursePath.h"

#include <memory>

#include "actionpoints/kaActionPoint.h"
#include "tutorial/kaTutorial.h"

namespace {
std::unique_ptr<kaNursePath>& PathSlot() {
  static std::unique_ptr<kaNursePath> path;
  return path;
}
}  // namespace

void kaNursePath::AddTarget(kaActionPoint* point, int floor) {
  if (point) mQueue.push_back({point, floor});
}

void kaNursePath::Clear() {
  // Taken off the queue first, so a point that queues again from its
  // RemoveCheckBox does not disturb the walk.
  std::deque<Target> queue;
  queue.swap(mQueue);
  for (const Target& target : queue) target.point->RemoveCheckBox();
}

void kaNursePath::Update(float /*dt*/) {
  if (!mNurse || mQueue.empty()) return;
  kaActionPoint* point = mQueue.front().point;
  mQueue.pop_front();
  point->OnNurseArrived(mNurse);
  kaTutorial* tutorial = GetTutorial();
  if (tutorial->IsActive()) tutorial->OnNurseArrived(point);
  point->RemoveCheckBox();
}

kaNursePath* GetNursePath() {
  auto& path = PathSlot();
  if (!path) path = std::make_unique<kaNursePath>();
  return path.get();
}

void DeleteNursePath() { PathSlot().reset(); }
