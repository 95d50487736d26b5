#include "pathfinding/kaWalkNode.h"

bool kaWalkNode::AddLink(int id, float cost) {
  // Written so that not-a-number fails too.
  if (!(cost >= 0.0f)) return false;
  mNeighbours.push_back({id, cost});
  return true;
}
