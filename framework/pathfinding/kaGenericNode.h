// A node of the generic A* search: its costs and the node it was reached from.
#pragma once

#include <memory>
#include <vector>

class kaGenericNode {
 public:
  virtual ~kaGenericNode() = default;

  // Sets h (the estimate to goal) and f = g + h.
  virtual void ComputeCost(const kaGenericNode& goal) = 0;
  virtual bool Equals(const kaGenericNode& other) const = 0;
  // What the search indexes its closed nodes by: equal nodes share an id.
  virtual int GetId() const = 0;
  // The nodes reachable in one step, each with this node as parent and its g
  // set.
  virtual std::vector<std::unique_ptr<kaGenericNode>> GetSuccessors() = 0;

  kaGenericNode* parent = nullptr;  // not owned
  float f = 0.0f;
  float g = 0.0f;
  float h = 0.0f;
};
