#include "pathfinding/kaPathFinder.h"

#include <algorithm>
#include <cmath>

#include "pathfinding/kaAStar.h"

std::vector<kaBasedNode> FindPath(const kaWalkGraph& graph, int startId, int goalId) {
  std::vector<kaBasedNode> path;
  // Without both waypoints there is nothing to walk, and no position for the
  // estimate.
  if (!graph.count(startId) || !graph.count(goalId)) return path;

  kaAStar search;
  const kaBasedNode goal(goalId, &graph);
  const kaGenericNode* found = search.Search(std::make_unique<kaBasedNode>(startId, &graph), goal);
  for (const kaGenericNode* node = found; node; node = node->parent) {
    kaBasedNode copy = static_cast<const kaBasedNode&>(*node);
    copy.parent = nullptr;  // its parent dies with the search
    path.push_back(copy);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

hgeVector DeflectPoint(float originX, float originY, float pointX, float pointY) {
  const float angle = 0.1f;
  const float dx = pointX - originX;
  const float dy = pointY - originY;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return hgeVector(originX + dx * c - dy * s, originY + dx * s + dy * c);
}
