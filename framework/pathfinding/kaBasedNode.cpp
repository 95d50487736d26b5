/*
 * Lets the generic search walk a graph of waypoints: a node holds just an id and the graph, and
 * looks its waypoint up when needed. GetSuccessors sets parent and g, which ComputeCost then
 * relies on.
 */
#include "pathfinding/kaBasedNode.h"

#include <cmath>

namespace {

const kaWalkNode* FindWalkNode(const kaWalkGraph* graph, int id) {
  if (!graph) return nullptr;
  // find, never operator[]: the search must not add nodes to the graph.
  const auto it = graph->find(id);
  return it == graph->end() ? nullptr : &it->second;
}

}  // namespace

void kaBasedNode::ComputeCost(const kaGenericNode& goal) {
  if (!parent) {
    f = g = h = 0.0f;
    return;
  }
  h = 0.0f;
  const kaBasedNode* goalNode = dynamic_cast<const kaBasedNode*>(&goal);
  const kaWalkNode* here = FindWalkNode(graph, id);
  const kaWalkNode* there = goalNode ? FindWalkNode(goalNode->graph, goalNode->id) : nullptr;
  // From (0, 0) to (3, 4) h is 7, so with g = 5 the node gets f = 12.
  if (here && there) h = std::fabs(here->x - there->x) + std::fabs(here->y - there->y);
  f = g + h;
}

bool kaBasedNode::Equals(const kaGenericNode& other) const {
  // A goal of another node type never matches; the graphs themselves are not compared.
  const kaBasedNode* node = dynamic_cast<const kaBasedNode*>(&other);
  return node && node->id == id;
}

std::vector<std::unique_ptr<kaGenericNode>> kaBasedNode::GetSuccessors() {
  std::vector<std::unique_ptr<kaGenericNode>> successors;
  const kaWalkNode* here = FindWalkNode(graph, id);
  if (!here) return successors;
  for (const kaWalkLink& link : here->GetNeighbours()) {
    const kaWalkNode* next = FindWalkNode(graph, link.id);
    // Only the waypoint being entered is tested, so a search may still start from a disabled one.
    if (!next || !next->enabled) continue;
    auto node = std::make_unique<kaBasedNode>(link.id, graph);
    node->parent = this;
    node->g = g + link.cost;
    successors.push_back(std::move(node));
  }
  return successors;
}
