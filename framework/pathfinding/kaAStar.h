// The A* search over kaGenericNode: open nodes in a kaOpenQueue (lowest f
// first, equal f in order of insertion), closed nodes indexed by id. It owns
// every node it was given or made until it is destroyed.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "pathfinding/kaGenericNode.h"
#include "pathfinding/kaOpenQueue.h"

class kaAStar {
 public:
  kaAStar() = default;
  virtual ~kaAStar() = default;
  kaAStar(const kaAStar&) = delete;
  kaAStar& operator=(const kaAStar&) = delete;

  // The first node taken from the open queue that equals goal, or null when
  // the queue runs dry. The result stays owned by the search; follow its
  // parent links back to start for the path. goal is only compared with.
  virtual kaGenericNode* Search(std::unique_ptr<kaGenericNode> start, const kaGenericNode& goal);

 protected:
  kaGenericNode* FindClosed(const kaGenericNode& node) const;

  kaOpenQueue<std::unique_ptr<kaGenericNode>> mOpen;
  std::vector<std::unique_ptr<kaGenericNode>> mClosed;
  std::unordered_map<int, kaGenericNode*> mClosedById;
  std::vector<std::unique_ptr<kaGenericNode>> mFound;  // the results handed out
};
