#include "pathfinding/kaWalkSearch.h"

#include <algorithm>
#include <cmath>

namespace {

// A hospital has a few floors; tests make many small graphs.
constexpr size_t kMaxIndexes = 8;

}  // namespace

const kaWalkSearch::Index& kaWalkSearch::IndexOf(const kaWalkGraph& graph) {
  const uint64_t changes = kaWalkNode::GetChangeCount();
  const kaWalkNode* first = graph.empty() ? nullptr : &graph.begin()->second;
  const kaWalkNode* last = graph.empty() ? nullptr : &graph.rbegin()->second;
  Index* found = nullptr;
  for (Index& index : mIndexes) {
    if (index.graph == &graph) found = &index;
  }
  if (!found) {
    if (mIndexes.size() < kMaxIndexes) {
      mIndexes.emplace_back();
      found = &mIndexes.back();
    } else {
      found =
          &*std::min_element(mIndexes.begin(), mIndexes.end(),
                             [](const Index& a, const Index& b) { return a.lastUse < b.lastUse; });
    }
    found->graph = nullptr;
  }
  // A node destroyed or relinked anywhere, or nodes added to or taken from
  // this graph, and the index is built again.
  if (found->graph != &graph || found->size != graph.size() || found->changes != changes ||
      found->first != first || found->last != last) {
    Build(*found, graph);
    found->graph = &graph;
    found->size = graph.size();
    found->changes = changes;
    found->first = first;
    found->last = last;
  }
  found->lastUse = ++mUses;
  return *found;
}

void kaWalkSearch::Build(Index& index, const kaWalkGraph& graph) {
  index.ids.clear();
  index.nodes.clear();
  index.firstLink.clear();
  index.links.clear();
  for (const auto& [id, node] : graph) {
    index.ids.push_back(id);
    index.nodes.push_back(&node);
  }
  for (const kaWalkNode* node : index.nodes) {
    index.firstLink.push_back(uint32_t(index.links.size()));
    for (const kaWalkLink& link : node->GetNeighbours()) {
      index.links.push_back(Link{NumberOf(index, link.id), link.cost});
    }
  }
  index.firstLink.push_back(uint32_t(index.links.size()));
}

int kaWalkSearch::NumberOf(const Index& index, int id) {
  const auto it = std::lower_bound(index.ids.begin(), index.ids.end(), id);
  return it != index.ids.end() && *it == id ? int(it - index.ids.begin()) : -1;
}

void kaWalkSearch::BeginQuery(size_t nodeCount) {
  mOpen.Clear();
  if (mRecords.size() < nodeCount) mRecords.resize(nodeCount, Record{});
  if (++mStamp == 0) {
    // After four billion queries the old stamps come round again.
    for (Record& record : mRecords) record.stamp = 0;
    mStamp = 1;
  }
}

inline kaWalkSearch::Record& kaWalkSearch::Meet(int node) {
  Record& record = mRecords[size_t(node)];
  if (record.stamp != mStamp) {
    const kaWalkNode& walk = *mIndex->nodes[size_t(node)];
    record.stamp = mStamp;
    record.enterable = walk.enabled;
    record.hasOpen = false;
    record.closed = false;
    record.h = std::fabs(walk.x - mGoal->x) + std::fabs(walk.y - mGoal->y);
    record.f = record.g = 0.0f;
    record.parent = -1;
    record.openKey = 0.0f;
  }
  return record;
}

std::vector<kaBasedNode> kaWalkSearch::Find(const kaWalkGraph& graph, int startId, int goalId) {
  mIndex = &IndexOf(graph);
  const int start = NumberOf(*mIndex, startId);
  const int goal = NumberOf(*mIndex, goalId);
  if (start < 0 || goal < 0) return {};
  BeginQuery(mIndex->nodes.size());
  mGoal = mIndex->nodes[size_t(goal)];
  const Link* links = mIndex->links.data();
  const uint32_t* firstLink = mIndex->firstLink.data();

  // The start is taken first whatever it is, with f = g = h = 0.
  Meet(start).h = 0.0f;
  mOpen.Push(0.0f, start, 0.0f, -1);
  while (!mOpen.Empty()) {
    const Copy n = mOpen.Pop();
    if (n.node == goal) return BuildPath(goal, n);
    Record& taken = mRecords[size_t(n.node)];
    // Only the first, cheapest copy of a waypoint is expanded.
    if (taken.closed) continue;
    taken.closed = true;
    taken.hasOpen = false;
    taken.g = n.g;
    taken.parent = n.parent;
    taken.f = n.g + taken.h;
    for (uint32_t l = firstLink[n.node]; l < firstLink[n.node + 1]; ++l) {
      const Link link = links[l];
      if (link.target < 0) continue;  // an id the graph lacks
      Record& s = Meet(link.target);
      if (!s.enterable) continue;
      const float g = n.g + link.cost;
      if (s.closed) {
        // A closed waypoint is not reopened; it only takes the cheaper parent.
        if (g < s.g) {
          s.g = g;
          s.parent = n.node;
        }
        continue;
      }
      const float f = g + s.h;
      // A copy that ties with or trails one already waiting would only be
      // thrown away when taken: the first copy closes the waypoint before.
      const float key = kaOpenQueue<Copy>::Key(f);
      if (s.hasOpen && s.openKey <= key) continue;
      s.hasOpen = true;
      s.openKey = key;
      mOpen.Push(f, link.target, g, n.node);
    }
  }
  return {};
}

std::vector<kaBasedNode> kaWalkSearch::BuildPath(int goal, const Copy& goalCopy) const {
  size_t length = 1;
  for (int r = goalCopy.parent; r >= 0; r = mRecords[size_t(r)].parent) ++length;
  std::vector<kaBasedNode> path(length, kaBasedNode(0, mIndex->graph));
  kaBasedNode* node = &path[length - 1];
  node->id = mIndex->ids[size_t(goal)];
  node->g = goalCopy.g;
  node->h = mRecords[size_t(goal)].h;
  node->f = goalCopy.g + node->h;
  for (int r = goalCopy.parent; r >= 0; r = mRecords[size_t(r)].parent) {
    const Record& record = mRecords[size_t(r)];
    --node;
    node->id = mIndex->ids[size_t(r)];
    node->f = record.f;
    node->g = record.g;
    node->h = record.h;
  }
  return path;
}
