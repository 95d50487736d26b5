/*
 * Checks the route search over a graph of waypoints, together with the link rules and the small
 * point rotation that go with it. Most tests write a graph as short lists of nodes and links, turn
 * it into a kaWalkGraph with MakeGraph, and compare the ids or costs along the path found. One
 * test goes below FindPath and drives kaAStar directly with a node type that counts its
 * expansions, since repeated work does not show in the path. The graphs are small enough to work
 * through by hand, and their coordinates matter because the estimate is taken from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "pathfinding/kaAStar.h"
#include "pathfinding/kaPathFinder.h"

namespace {

struct NodeSpec {
  int id;
  float x, y;
  bool enabled;
};
struct LinkSpec {
  int from, to;
  float cost;
};

kaWalkGraph MakeGraph(const std::vector<NodeSpec>& nodes, const std::vector<LinkSpec>& links) {
  kaWalkGraph graph;
  // All nodes go in before any link, because a link is only added when its starting node is found.
  for (const NodeSpec& n : nodes) graph[n.id] = kaWalkNode(n.x, n.y, n.enabled);
  for (const LinkSpec& l : links) {
    // Links may name ids the graph lacks; they must not create them.
    auto it = graph.find(l.from);
    // Looking up with find keeps the graph as listed; indexing by an unknown id would insert a new
    // node.
    if (it != graph.end()) {
      EXPECT_TRUE(it->second.AddLink(l.to, l.cost));
    }
  }
  return graph;
}

std::vector<int> Ids(const std::vector<kaBasedNode>& path) {
  std::vector<int> ids;
  for (const kaBasedNode& node : path) ids.push_back(node.id);
  return ids;
}

// Two routes of equal f from 1 to 4, through 2 (above) or 3 (below).
const std::vector<NodeSpec> kDiamond = {
    {1, 0, 0, true}, {2, 10, -10, true}, {3, 10, 10, true}, {4, 20, 0, true}};

TEST(FindPath, TableOfGraphs) {
  struct Case {
    const char* name;
    std::vector<NodeSpec> nodes;
    std::vector<LinkSpec> links;
    int start, goal;
    std::vector<int> expected;
  };
  const std::vector<NodeSpec> line = {{1, 0, 0, true}, {2, 10, 0, true}, {3, 20, 0, true}};
  const std::vector<LinkSpec> oneWay = {{1, 2, 10}, {2, 3, 10}};
  // In the re-parenting case 2 has f 10 + 1 = 11 and is closed before 3 with 1 + 100 = 101. By
  // then 4 is queued through 2 at 210. Reaching 2 from 3 costs only 2, so its parent changes, and
  // the path traced back from 4 runs through 3.
  const Case cases[] = {
      {"straight line", line, oneWay, 1, 3, {1, 2, 3}},
      {"one-way link has no way back", line, oneWay, 3, 1, {}},
      {"start equals goal", line, oneWay, 2, 2, {2}},
      {"unreachable island",
       {{1, 0, 0, true}, {2, 10, 0, true}, {5, 50, 0, true}},
       {{1, 2, 10}, {2, 1, 10}},
       1,
       5,
       {}},
      {"only through a disabled node",
       {{1, 0, 0, true}, {2, 10, 0, false}, {3, 20, 0, true}},
       oneWay,
       1,
       3,
       {}},
      {"detour around a disabled node",
       {{1, 0, 0, true}, {2, 10, 0, false}, {3, 10, 10, true}, {4, 20, 0, true}},
       {{1, 2, 10}, {2, 4, 10}, {1, 3, 14}, {3, 4, 14}},
       1,
       4,
       {1, 3, 4}},
      {"disabled goal is never entered",
       {{1, 0, 0, true}, {2, 10, 0, false}},
       {{1, 2, 10}},
       1,
       2,
       {}},
      {"links to missing ids are skipped",
       line,
       {{1, 99, 1}, {1, 2, 10}, {2, 3, 10}},
       1,
       3,
       {1, 2, 3}},
      {"missing start id", line, oneWay, 42, 3, {}},
      {"missing goal id", line, oneWay, 1, 42, {}},
      {"equal f: first listed neighbour wins (2 first)",
       kDiamond,
       {{1, 2, 10}, {1, 3, 10}, {2, 4, 10}, {3, 4, 10}},
       1,
       4,
       {1, 2, 4}},
      {"equal f: first listed neighbour wins (3 first)",
       kDiamond,
       {{1, 3, 10}, {1, 2, 10}, {2, 4, 10}, {3, 4, 10}},
       1,
       4,
       {1, 3, 4}},
      // 2 looks close to the goal and is closed first at g 10; the later,
      // cheaper step from 3 re-parents it instead of reopening it.
      {"cheaper route to a closed node re-parents it",
       {{1, 100, 0, true}, {2, 1, 0, true}, {3, 100, 0, true}, {4, 0, 0, true}},
       {{1, 2, 10}, {1, 3, 1}, {3, 2, 1}, {2, 4, 200}},
       1,
       4,
       {1, 3, 2, 4}},
      {"zero costs and a loop",
       line,
       {{1, 2, 0}, {2, 1, 0}, {2, 3, 0}, {3, 2, 0}},
       1,
       3,
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const kaWalkGraph graph = MakeGraph(c.nodes, c.links);
    const size_t sizeBefore = graph.size();
    const std::vector<kaBasedNode> path = FindPath(graph, c.start, c.goal);
    EXPECT_EQ(Ids(path), c.expected);
    // A search that indexed the graph by an unknown id, such as 99 or 42, would add a node and
    // change the size.
    EXPECT_EQ(graph.size(), sizeBefore);
    // The nodes returned are copies, and a parent pointer left in them would refer to the search's
    // own nodes instead of to the path.
    for (const kaBasedNode& node : path) EXPECT_EQ(node.parent, nullptr);
  }
}

TEST(FindPath, CopiesCarryTheCostsOfTheWalk) {
  const kaWalkGraph graph =
      MakeGraph({{1, 0, 0, true}, {2, 10, 0, true}, {3, 20, 5, true}}, {{1, 2, 4}, {2, 3, 6}});
  const std::vector<kaBasedNode> path = FindPath(graph, 1, 3);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_FLOAT_EQ(path[0].g, 0.0f);
  // The start carries no estimate: its f is 0, not its distance of 25 to the goal.
  EXPECT_FLOAT_EQ(path[0].f, 0.0f);
  EXPECT_FLOAT_EQ(path[1].g, 4.0f);
  // From (10, 0) to (20, 5) is 10 + 5 = 15, and with the 4 already walked f is 19.
  EXPECT_FLOAT_EQ(path[1].h, 15.0f);  // Manhattan distance to the goal
  EXPECT_FLOAT_EQ(path[1].f, 19.0f);
  EXPECT_FLOAT_EQ(path[2].g, 10.0f);
  EXPECT_FLOAT_EQ(path[2].h, 0.0f);
}

TEST(kaWalkNode, NegativeOrNanCostIsRefused) {
  kaWalkNode node(0, 0);
  EXPECT_FALSE(node.AddLink(2, -1.0f));
  EXPECT_FALSE(node.AddLink(2, -0.001f));
  // NaN needs its own case because it compares false with everything, so a plain test for less
  // than zero would let it in.
  EXPECT_FALSE(node.AddLink(2, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(node.GetNeighbours().empty());
  // Zero is the lowest cost allowed.
  EXPECT_TRUE(node.AddLink(2, 0.0f));
  EXPECT_TRUE(node.AddLink(3, 7.5f));
  ASSERT_EQ(node.GetNeighbours().size(), 2u);
  EXPECT_EQ(node.GetNeighbours()[1].id, 3);
  EXPECT_FLOAT_EQ(node.GetNeighbours()[1].cost, 7.5f);
}

// Counts how often each waypoint is expanded.
class CountingNode : public kaBasedNode {
 public:
  CountingNode(int nodeId, const kaWalkGraph* walkGraph, std::map<int, int>* expansions)
      : kaBasedNode(nodeId, walkGraph), mExpansions(expansions) {}
  // Lets the base class find the neighbours, then replaces each with a CountingNode. Plain nodes
  // passed on here would expand without being counted.
  std::vector<std::unique_ptr<kaGenericNode>> GetSuccessors() override {
    ++(*mExpansions)[id];
    std::vector<std::unique_ptr<kaGenericNode>> result;
    for (std::unique_ptr<kaGenericNode>& s : kaBasedNode::GetSuccessors()) {
      auto node =
          std::make_unique<CountingNode>(static_cast<kaBasedNode&>(*s).id, graph, mExpansions);
      // The constructor takes only the id and the graph, so the link back and the cost so far have
      // to be carried over by hand.
      node->parent = s->parent;
      node->g = s->g;
      result.push_back(std::move(node));
    }
    return result;
  }

 private:
  // One map shared by all the nodes of a search; it belongs to the test and must outlive them.
  std::map<int, int>* mExpansions;
};

TEST(kaAStar, NodeQueuedTwiceIsExpandedOnce) {
  // 2 and 3 sit at the goal and 4 far from it, so 4 is reached from both 2
  // and 3 before it is taken: two copies of it stand in the open list.
  const kaWalkGraph graph = MakeGraph(
      {{1, 0, 0, true}, {2, 0, 0, true}, {3, 0, 0, true}, {4, 10, 0, true}, {5, 0, 0, true}},
      {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 2}, {4, 5, 100}});
  std::map<int, int> expansions;
  kaAStar search;
  const kaBasedNode goal(5, &graph);
  const kaGenericNode* found =
      search.Search(std::make_unique<CountingNode>(1, &graph, &expansions), goal);
  ASSERT_TRUE(found);
  // 4 is queued at f 2 + 10 = 12 through 2 and at 3 + 10 = 13 through 3. The last link costs 100,
  // so 5 waits at 102 and the second copy is taken before it, when it must be skipped. The goal
  // ends the search unexpanded, so 5 has no entry.
  EXPECT_EQ((std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}), expansions);
  // The cheaper copy of 4 (through 2) was the one expanded.
  ASSERT_TRUE(found->parent);
  ASSERT_TRUE(found->parent->parent);
  EXPECT_EQ(static_cast<const kaBasedNode*>(found->parent->parent)->id, 2);
}

TEST(DeflectPoint, TurnsByATenthOfARadianAboutTheOrigin) {
  hgeVector p = DeflectPoint(0, 0, 10, 0);
  // 10 times the cosine and sine of 0.1 give 9.950 and 0.998.
  EXPECT_NEAR(p.x, 9.950f, 1e-3f);
  EXPECT_NEAR(p.y, 0.998f, 1e-3f);
  // A point on the origin has no arm to turn and stays put.
  p = DeflectPoint(5, 5, 5, 5);
  EXPECT_FLOAT_EQ(p.x, 5.0f);
  EXPECT_FLOAT_EQ(p.y, 5.0f);
  // Turning (0, 10) gives (-0.998, 9.950), which is then added back to the origin. An origin away
  // from zero shows that the shift is undone afterwards.
  p = DeflectPoint(100, 50, 100, 60);  // (0, 10) about the origin
  EXPECT_NEAR(p.x, 100.0f - 0.998f, 1e-3f);
  EXPECT_NEAR(p.y, 50.0f + 9.950f, 1e-3f);
}

}  // namespace
