// A search node bound to a waypoint of a walk graph.
#pragma once

#include "pathfinding/kaGenericNode.h"
#include "pathfinding/kaWalkNode.h"

class kaBasedNode : public kaGenericNode {
 public:
  kaBasedNode(int nodeId, const kaWalkGraph* walkGraph) : id(nodeId), graph(walkGraph) {}

  // Manhattan distance between the two waypoints; the start node (no parent)
  // costs 0 throughout. A waypoint missing from the graph counts as distance 0.
  void ComputeCost(const kaGenericNode& goal) override;
  bool Equals(const kaGenericNode& other) const override;
  int GetId() const override { return id; }
  // One node per link of this waypoint, in link order, skipping links to
  // disabled waypoints and to ids the graph lacks.
  std::vector<std::unique_ptr<kaGenericNode>> GetSuccessors() override;

  int id = 0;
  const kaWalkGraph* graph = nullptr;  // not owned
};
