#include "pathfinding/kaPathFinder.h"

#include <cmath>

#include "pathfinding/kaWalkSearch.h"

std::vector<kaBasedNode> FindPath(const kaWalkGraph& graph, int startId, int goalId) {
  // One search per thread, so its buffers serve every query after the first.
  thread_local kaWalkSearch search;
  return search.Find(graph, startId, goalId);
}

hgeVector DeflectPoint(float originX, float originY, float pointX, float pointY) {
  const float angle = 0.1f;
  const float dx = pointX - originX;
  const float dy = pointY - originY;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return hgeVector(originX + dx * c - dy * s, originY + dx * s + dy * c);
}
