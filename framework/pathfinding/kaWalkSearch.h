// The A* search of FindPath, run straight on a walk graph. It takes the nodes
// in the same order as kaAStar with kaBasedNode, so it finds the same paths,
// but without a heap object or a map lookup per node: each graph it searched
// keeps an index (its waypoints numbered in id order, their links resolved to
// those numbers), the open copies wait in a kaOpenQueue, and the waypoints met
// are found by number. Its buffers serve one query after the other.
#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/kaBasedNode.h"
#include "pathfinding/kaOpenQueue.h"
#include "pathfinding/kaWalkNode.h"

class kaWalkSearch {
 public:
  // As FindPath: start to goal, both included; empty when there is no path or
  // either id is missing.
  std::vector<kaBasedNode> Find(const kaWalkGraph& graph, int startId, int goalId);

 private:
  struct Link {
    int target;  // waypoint number, -1 for an id the graph lacks
    float cost;
  };
  // A graph as the search reads it. Node addresses stay valid while no node is
  // destroyed (kaWalkNode::GetChangeCount) and links while none is relinked.
  struct Index {
    const kaWalkGraph* graph = nullptr;
    size_t size = 0;
    uint64_t changes = 0;
    const kaWalkNode* first = nullptr;  // to tell apart a graph moved in
    const kaWalkNode* last = nullptr;
    uint64_t lastUse = 0;
    std::vector<int> ids;  // ascending, as the map holds them
    std::vector<const kaWalkNode*> nodes;
    std::vector<uint32_t> firstLink;  // links of waypoint i: [firstLink[i], firstLink[i + 1])
    std::vector<Link> links;
  };
  // A waypoint the current query has met.
  struct Record {
    uint32_t stamp;  // the query it belongs to; older ones are unmet
    bool enterable;  // enabled
    bool hasOpen;    // some copy of it waits in the open queue
    bool closed;     // expanded
    float h;         // Manhattan distance to the goal (0 for the start)
    // Of the expanded copy, once closed; g may be lowered later by a cheaper
    // step, f keeps the value it had when taken.
    float f;
    float g;
    int parent;     // waypoint number, -1 for the start
    float openKey;  // lowest ordering key among its open copies
  };
  // A copy in the open queue: the waypoint, its g and where it came from.
  struct Copy {
    int node;
    float g;
    int parent;
  };

  const Index& IndexOf(const kaWalkGraph& graph);
  static void Build(Index& index, const kaWalkGraph& graph);
  static int NumberOf(const Index& index, int id);
  void BeginQuery(size_t nodeCount);
  Record& Meet(int node);
  std::vector<kaBasedNode> BuildPath(int goal, const Copy& goalCopy) const;

  std::vector<Index> mIndexes;  // the graphs searched last, a few at most
  uint64_t mUses = 0;
  const Index* mIndex = nullptr;  // of the current query
  const kaWalkNode* mGoal = nullptr;
  std::vector<Record> mRecords;  // by waypoint number
  uint32_t mStamp = 0;
  kaOpenQueue<Copy> mOpen;
};
