#include "pathfinding/kaAStar.h"

void kaAStar::InsertOpen(std::unique_ptr<kaGenericNode> node) {
  auto it = mOpen.begin();
  while (it != mOpen.end() && (*it)->f <= node->f) ++it;
  mOpen.insert(it, std::move(node));
}

kaGenericNode* kaAStar::FindClosed(const kaGenericNode& node) const {
  for (const std::unique_ptr<kaGenericNode>& closed : mClosed) {
    if (closed->Equals(node)) return closed.get();
  }
  return nullptr;
}

kaGenericNode* kaAStar::Search(std::unique_ptr<kaGenericNode> start, const kaGenericNode& goal) {
  if (!start) return nullptr;
  mOpen.push_back(std::move(start));
  while (!mOpen.empty()) {
    kaGenericNode* n = mOpen.front().get();
    if (n->Equals(goal)) return n;
    // A node may stand in the open list several times; only its first,
    // cheapest copy is expanded.
    if (FindClosed(*n)) {
      mOpen.pop_front();
      continue;
    }
    mClosed.splice(mClosed.end(), mOpen, mOpen.begin());
    for (std::unique_ptr<kaGenericNode>& s : n->GetSuccessors()) {
      if (kaGenericNode* c = FindClosed(*s)) {
        // A closed node is not reopened; it only takes the cheaper parent.
        if (s->g < c->g) {
          c->parent = n;
          c->g = s->g;
        }
        continue;
      }
      s->ComputeCost(goal);
      InsertOpen(std::move(s));
    }
  }
  return nullptr;
}
