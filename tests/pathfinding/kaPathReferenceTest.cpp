// FindPath and kaAStar against a plain reference search: a sorted list for the
// open nodes and a list for the closed ones, both searched from the front, on
// random graphs full of ties, disabled waypoints, one-way links, zero costs
// and links to ids the graph lacks. Every node of every path must agree, id
// and costs alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pathfinding/kaAStar.h"
#include "pathfinding/kaOpenQueue.h"
#include "pathfinding/kaPathFinder.h"

namespace {

struct Step {
  int id;
  float f, g, h;
  bool operator==(const Step& o) const {
    // Bit for bit: the same sums in the same order.
    return id == o.id && f == o.f && g == o.g && h == o.h;
  }
};

std::ostream& operator<<(std::ostream& out, const Step& s) {
  return out << "{" << s.id << " f" << s.f << " g" << s.g << " h" << s.h << "}";
}

// The search written the slow, obvious way.
std::vector<Step> ReferencePath(const kaWalkGraph& graph, int startId, int goalId) {
  struct Node {
    int id;
    float f = 0, g = 0, h = 0;
    Node* parent = nullptr;
  };
  const auto startIt = graph.find(startId);
  const auto goalIt = graph.find(goalId);
  if (startIt == graph.end() || goalIt == graph.end()) return {};
  const kaWalkNode& goalNode = goalIt->second;
  std::list<std::unique_ptr<Node>> open, closed;
  const auto findClosed = [&](int id) -> Node* {
    for (auto& c : closed) {
      if (c->id == id) return c.get();
    }
    return nullptr;
  };
  open.push_back(std::make_unique<Node>(Node{startId}));
  while (!open.empty()) {
    Node* n = open.front().get();
    if (n->id == goalId) {
      std::vector<Step> path;
      for (const Node* p = n; p; p = p->parent)
        path.insert(path.begin(), {p->id, p->f, p->g, p->h});
      return path;
    }
    if (findClosed(n->id)) {
      open.pop_front();
      continue;
    }
    closed.splice(closed.end(), open, open.begin());
    for (const kaWalkLink& link : graph.at(n->id).GetNeighbours()) {
      const auto next = graph.find(link.id);
      if (next == graph.end() || !next->second.enabled) continue;
      auto s = std::make_unique<Node>(Node{link.id});
      s->parent = n;
      s->g = n->g + link.cost;
      if (Node* c = findClosed(s->id)) {
        if (s->g < c->g) {
          c->parent = n;
          c->g = s->g;
        }
        continue;
      }
      s->h = std::fabs(next->second.x - goalNode.x) + std::fabs(next->second.y - goalNode.y);
      s->f = s->g + s->h;
      auto it = open.begin();
      while (it != open.end() && (*it)->f <= s->f) ++it;
      open.insert(it, std::move(s));
    }
  }
  return {};
}

std::vector<Step> Steps(const std::vector<kaBasedNode>& path) {
  std::vector<Step> steps;
  for (const kaBasedNode& n : path) steps.push_back({n.id, n.f, n.g, n.h});
  return steps;
}

// FindPath's work done by the generic search with kaBasedNode.
std::vector<Step> GenericPath(const kaWalkGraph& graph, int startId, int goalId) {
  if (!graph.count(startId) || !graph.count(goalId)) return {};
  kaAStar search;
  const kaBasedNode goal(goalId, &graph);
  const kaGenericNode* found = search.Search(std::make_unique<kaBasedNode>(startId, &graph), goal);
  std::vector<Step> steps;
  for (const kaGenericNode* n = found; n; n = n->parent) {
    steps.insert(steps.begin(), {static_cast<const kaBasedNode*>(n)->id, n->f, n->g, n->h});
  }
  return steps;
}

struct GraphKind {
  const char* name;
  bool grid;           // a lattice of side x side, else ids scattered
  int side;            // lattice side, or node count
  bool diagonals;      // lattice: eight neighbours
  bool exactCosts;     // lattice: the cost of a step is its length
  float disabled;      // share of disabled waypoints
  float oneWay;        // share of links without their way back
  float missingLinks;  // share of nodes with a link to an id the graph lacks
};

kaWalkGraph MakeRandomGraph(const GraphKind& kind, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Few distinct costs and positions, so f ties often.
  const float costs[] = {0.0f, 5.0f, 10.0f, 10.0f, 20.0f, 7.5f};
  std::uniform_int_distribution<int> pickCost(0, 5);
  kaWalkGraph graph;
  std::vector<int> ids;
  if (kind.grid) {
    for (int y = 0; y < kind.side; ++y) {
      for (int x = 0; x < kind.side; ++x) {
        const int id = y * kind.side + x;
        graph[id] = kaWalkNode(x * 10.0f, y * 10.0f, unit(random) >= kind.disabled);
        ids.push_back(id);
      }
    }
    for (int y = 0; y < kind.side; ++y) {
      for (int x = 0; x < kind.side; ++x) {
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!kind.diagonals && dx != 0 && dy != 0)) continue;
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kind.side || ny >= kind.side) continue;
            if (unit(random) < kind.oneWay) continue;
            const float cost = kind.exactCosts ? 10.0f * float(std::abs(dx) + std::abs(dy))
                                               : costs[pickCost(random)];
            graph[y * kind.side + x].AddLink(ny * kind.side + nx, cost);
          }
        }
      }
    }
  } else {
    std::uniform_int_distribution<int> pickId(-20, 4 * kind.side);
    std::uniform_int_distribution<int> pickPos(0, 4);
    while (int(graph.size()) < kind.side) {
      const int id = pickId(random);
      if (graph.count(id)) continue;
      graph[id] = kaWalkNode(pickPos(random) * 10.0f, pickPos(random) * 10.0f,
                             unit(random) >= kind.disabled);
      ids.push_back(id);
    }
    std::uniform_int_distribution<size_t> pickNode(0, ids.size() - 1);
    std::uniform_int_distribution<int> pickDegree(0, 5);
    for (int id : ids) {
      for (int d = pickDegree(random); d > 0; --d) {
        const int to = ids[pickNode(random)];  // self-links and repeats included
        const float cost = costs[pickCost(random)];
        graph[id].AddLink(to, cost);
        if (unit(random) >= kind.oneWay) graph[to].AddLink(id, cost);
      }
    }
  }
  for (int id : ids) {
    if (unit(random) < kind.missingLinks) graph[id].AddLink(100000 + id, 1.0f);
  }
  return graph;
}

TEST(PathReference, RandomGraphsGiveTheSamePathsAsTheReference) {
  const GraphKind kinds[] = {
      {"open lattice, exact costs", true, 7, false, true, 0.0f, 0.0f, 0.0f},
      {"lattice with walls", true, 8, false, true, 0.25f, 0.0f, 0.0f},
      {"eight neighbours, one-way links", true, 6, true, true, 0.1f, 0.3f, 0.1f},
      {"lattice, tied random costs", true, 6, false, false, 0.15f, 0.2f, 0.1f},
      {"scattered ids, dense", false, 12, false, false, 0.1f, 0.3f, 0.2f},
      {"scattered ids, sparse, many disabled", false, 30, false, false, 0.35f, 0.5f, 0.2f},
  };
  int queries = 0, found = 0;
  for (const GraphKind& kind : kinds) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
      const kaWalkGraph graph = MakeRandomGraph(kind, seed);
      std::vector<int> ids;
      for (const auto& [id, node] : graph) ids.push_back(id);
      ids.push_back(-99);  // never in the graph
      std::mt19937 random(seed * 7919u);
      std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
      for (int q = 0; q < 25; ++q) {
        const int start = ids[pick(random)];
        const int goal = q == 0 ? start : ids[pick(random)];
        SCOPED_TRACE("from " + std::to_string(start) + " to " + std::to_string(goal));
        const std::vector<Step> expected = ReferencePath(graph, start, goal);
        ASSERT_EQ(Steps(FindPath(graph, start, goal)), expected);
        ASSERT_EQ(GenericPath(graph, start, goal), expected);
        ++queries;
        found += expected.empty() ? 0 : 1;
      }
    }
  }
  // The graphs must give both kinds of answer in plenty.
  EXPECT_GT(found, queries / 4);
  EXPECT_LT(found, queries);
}

// The search keeps what it learnt of a graph between queries; every change to
// the graph must show in the next answer.
TEST(PathReference, ChangedGraphsAreSearchedAsTheyNowAre) {
  const GraphKind lattice = {"lattice", true, 6, false, true, 0.0f, 0.0f, 0.0f};
  struct Change {
    const char* name;
    // spare: a graph of the same size, made before the first queries.
    void (*apply)(kaWalkGraph& graph, kaWalkGraph& spare);
  };
  const Change changes[] = {
      {"a waypoint disabled", [](kaWalkGraph& g, kaWalkGraph&) { g[14].enabled = false; }},
      {"a waypoint moved", [](kaWalkGraph& g, kaWalkGraph&) { g[20].x = 500.0f; }},
      {"a link added", [](kaWalkGraph& g, kaWalkGraph&) { g[0].AddLink(35, 1.0f); }},
      {"a waypoint taken out", [](kaWalkGraph& g, kaWalkGraph&) { g.erase(7); }},
      // Made in place, as a loader does, where links already led.
      {"a waypoint made where links led",
       [](kaWalkGraph& g, kaWalkGraph&) {
         g[17].x = 50.0f;
         g[17].y = 20.0f;
       }},
      {"a waypoint added and linked",
       [](kaWalkGraph& g, kaWalkGraph&) {
         g[36] = kaWalkNode(-10.0f, 0.0f);
         g[36].AddLink(35, 0.0f);
         g[0].AddLink(36, 0.0f);
       }},
      {"a waypoint replaced", [](kaWalkGraph& g, kaWalkGraph&) { g[1] = kaWalkNode(10.0f, 0.0f); }},
      {"the graph assigned another", [](kaWalkGraph& g, kaWalkGraph& spare) { g = spare; }},
      // No waypoint is made or destroyed: only the nodes in the map differ.
      {"the graph swapped with another", [](kaWalkGraph& g, kaWalkGraph& spare) { g.swap(spare); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    kaWalkGraph graph = MakeRandomGraph(lattice, 3);
    graph.erase(17);  // its neighbours keep their links to it
    kaWalkGraph spare = MakeRandomGraph({"other", true, 6, true, false, 0.2f, 0.3f, 0.0f}, 99);
    const std::vector<std::pair<int, int>> queries = {{0, 35}, {35, 0}, {5, 30},
                                                      {0, 21}, {2, 1},  {0, 17}};
    for (const auto& [start, goal] : queries) {
      ASSERT_EQ(Steps(FindPath(graph, start, goal)), ReferencePath(graph, start, goal));
    }
    change.apply(graph, spare);
    for (const auto& [start, goal] : queries) {
      SCOPED_TRACE("from " + std::to_string(start) + " to " + std::to_string(goal));
      EXPECT_EQ(Steps(FindPath(graph, start, goal)), ReferencePath(graph, start, goal));
    }
  }
}

// Several graphs searched in turn, more than the search keeps at once.
TEST(PathReference, GraphsSearchedInTurnKeepTheirOwnAnswers) {
  std::vector<kaWalkGraph> graphs;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    graphs.push_back(
        MakeRandomGraph({"lattice", true, 5, seed % 2 == 0, false, 0.1f, 0.2f, 0.0f}, seed));
  }
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < graphs.size(); ++i) {
      SCOPED_TRACE("graph " + std::to_string(i));
      EXPECT_EQ(Steps(FindPath(graphs[i], 0, 24)), ReferencePath(graphs[i], 0, 24));
      EXPECT_EQ(Steps(FindPath(graphs[i], 24, 3)), ReferencePath(graphs[i], 24, 3));
    }
  }
}

TEST(kaOpenQueue, TakesLowestFFirstAndTiesInOrderOfInsertion) {
  // Pushes and pops interleaved at random, against a list kept sorted the
  // plain way; few distinct f, so most entries tie.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float fs[] = {0.0f, 1.0f, 1.0f, 2.0f, 2.0f, 2.0f, 3.5f, -1.0f, inf, nan, -0.0f};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pickF(0, 10);
    std::uniform_int_distribution<int> pickAction(0, 2);
    kaOpenQueue<int> queue;
    std::list<std::pair<float, int>> reference;  // by key, stable
    for (int i = 0; i < 400; ++i) {
      if (pickAction(random) > 0 || reference.empty()) {
        const float f = fs[pickF(random)];
        const float key = std::isnan(f) ? inf : f;
        queue.Push(f, i);
        auto it = reference.begin();
        while (it != reference.end() && it->first <= key) ++it;
        reference.insert(it, {key, i});
      } else {
        ASSERT_FALSE(queue.Empty());
        ASSERT_EQ(queue.Pop(), reference.front().second);
        reference.pop_front();
      }
    }
    while (!reference.empty()) {
      ASSERT_EQ(queue.Pop(), reference.front().second);
      reference.pop_front();
    }
    EXPECT_TRUE(queue.Empty());
  }
}

}  // namespace
