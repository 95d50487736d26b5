/*
 * Assigning, linking or destroying a node raises one counter shared by all graphs, which the path
 * search compares with its saved value to learn whether its stored node addresses and links still
 * hold.
 */
#include "pathfinding/kaWalkNode.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<uint64_t> sChanges{0};

// Relaxed order loses no increment between threads, but it does not order the node writes around
// it.
void CountChange() { sChanges.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

kaWalkNode& kaWalkNode::operator=(const kaWalkNode& other) {
  x = other.x;
  y = other.y;
  enabled = other.enabled;
  mNeighbours = other.mNeighbours;
  CountChange();
  return *this;
}

kaWalkNode& kaWalkNode::operator=(kaWalkNode&& other) noexcept {
  x = other.x;
  y = other.y;
  enabled = other.enabled;
  mNeighbours = std::move(other.mNeighbours);
  CountChange();
  return *this;
}

kaWalkNode::~kaWalkNode() { CountChange(); }

uint64_t kaWalkNode::GetChangeCount() { return sChanges.load(std::memory_order_relaxed); }

bool kaWalkNode::AddLink(int id, float cost) {
  // Written so that not-a-number fails too.
  if (!(cost >= 0.0f)) return false;
  mNeighbours.push_back({id, cost});
  CountChange();
  return true;
}
