// The A* search over kaGenericNode: an open list ordered by f (equal f in
// order of insertion) and a closed list, both searched linearly. It owns
// every node in them until it is destroyed.
#pragma once

#include <list>
#include <memory>

#include "pathfinding/kaGenericNode.h"

class kaAStar {
 public:
  kaAStar() = default;
  virtual ~kaAStar() = default;
  kaAStar(const kaAStar&) = delete;
  kaAStar& operator=(const kaAStar&) = delete;

  // The first node taken from the open list that equals goal, or null when
  // the open list runs dry. The result stays owned by the search; follow its
  // parent links back to start for the path. goal is only compared with.
  virtual kaGenericNode* Search(std::unique_ptr<kaGenericNode> start, const kaGenericNode& goal);

 protected:
  // Before the first open node whose f is strictly greater.
  void InsertOpen(std::unique_ptr<kaGenericNode> node);
  kaGenericNode* FindClosed(const kaGenericNode& node) const;

  std::list<std::unique_ptr<kaGenericNode>> mOpen;
  std::list<std::unique_ptr<kaGenericNode>> mClosed;
};
