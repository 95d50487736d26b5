#include "pathfinding/kaAStar.h"

kaGenericNode* kaAStar::FindClosed(const kaGenericNode& node) const {
  const auto it = mClosedById.find(node.GetId());
  return it == mClosedById.end() ? nullptr : it->second;
}

kaGenericNode* kaAStar::Search(std::unique_ptr<kaGenericNode> start, const kaGenericNode& goal) {
  if (!start) return nullptr;
  mOpen.Push(start->f, std::move(start));
  while (!mOpen.Empty()) {
    std::unique_ptr<kaGenericNode> taken = mOpen.Pop();
    if (taken->Equals(goal)) {
      mFound.push_back(std::move(taken));
      return mFound.back().get();
    }
    // A node may stand in the open queue several times; only its first,
    // cheapest copy is expanded.
    if (FindClosed(*taken)) continue;
    kaGenericNode* n = taken.get();
    mClosedById[n->GetId()] = n;
    mClosed.push_back(std::move(taken));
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
      const float f = s->f;
      mOpen.Push(f, std::move(s));
    }
  }
  return nullptr;
}
