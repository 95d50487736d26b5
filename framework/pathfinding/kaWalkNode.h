// The walk graph of a floor: numbered waypoints with directed, weighted links,
// filled by the floor loader and only read by the path search.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct kaWalkLink {
  int id = 0;         // the node this link leads to
  float cost = 0.0f;  // the cost of the step, never negative
};

class kaWalkNode {
 public:
  kaWalkNode() = default;
  kaWalkNode(float nodeX, float nodeY, bool nodeEnabled = true)
      : x(nodeX), y(nodeY), enabled(nodeEnabled) {}
  kaWalkNode(const kaWalkNode&) = default;
  kaWalkNode(kaWalkNode&&) = default;
  // Assigning, linking and destroying count as changes (see GetChangeCount).
  kaWalkNode& operator=(const kaWalkNode& other);
  kaWalkNode& operator=(kaWalkNode&& other) noexcept;
  ~kaWalkNode();

  // Adds a one-way link from this node. A negative cost (or not a number) is
  // refused, since it would let the search link nodes into a loop; the result
  // is then false and the node is unchanged.
  bool AddLink(int id, float cost);
  const std::vector<kaWalkLink>& GetNeighbours() const { return mNeighbours; }

  // Rises whenever any node anywhere is assigned, linked or destroyed. The
  // path search keeps an index of each graph it searched (node addresses and
  // links) and builds it again when this count or the graph's size has
  // changed; positions and enabled flags it always reads from the nodes.
  static uint64_t GetChangeCount();

  float x = 0.0f;  // screen position
  float y = 0.0f;
  bool enabled = true;  // a disabled node is never entered

 private:
  std::vector<kaWalkLink> mNeighbours;  // in the order they were added
};

using kaWalkGraph = std::map<int, kaWalkNode>;
