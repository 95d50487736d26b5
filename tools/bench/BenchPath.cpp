// velorin-bench path: the time of one FindPath query between random waypoints
// of square grid graphs, median and 99th percentile, each beside its goal.
#include "BenchPath.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "pathfinding/kaPathFinder.h"

namespace {

constexpr int kDefaultQueries = 4000;
constexpr float kSpacing = 20.0f;

// A side x side grid, ids row by row, each node linked both ways to its four
// neighbours at the cost of the step, so the estimate is exact and every
// node of the start-goal rectangle ties on f.
kaWalkGraph MakeGrid(int side) {
  kaWalkGraph graph;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) graph[y * side + x] = kaWalkNode(x * kSpacing, y * kSpacing);
  }
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      kaWalkNode& node = graph[y * side + x];
      if (x > 0) node.AddLink(y * side + x - 1, kSpacing);
      if (x + 1 < side) node.AddLink(y * side + x + 1, kSpacing);
      if (y > 0) node.AddLink((y - 1) * side + x, kSpacing);
      if (y + 1 < side) node.AddLink((y + 1) * side + x, kSpacing);
    }
  }
  return graph;
}

struct Figures {
  double median = 0.0;
  double p99 = 0.0;
};

// Times each query alone, after one untimed pass over all of them.
Figures TimeQueries(const kaWalkGraph& graph, const std::vector<std::pair<int, int>>& queries) {
  Figures figures;
  if (queries.empty()) return figures;
  size_t sink = 0;
  for (const auto& [start, goal] : queries) sink += FindPath(graph, start, goal).size();
  std::vector<double> micros;
  micros.reserve(queries.size());
  for (const auto& [start, goal] : queries) {
    const auto before = std::chrono::steady_clock::now();
    sink += FindPath(graph, start, goal).size();
    const auto after = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(after - before).count());
  }
  // Keeps the searches from being optimised away.
  if (sink == 0) std::printf("# no query found a path\n");
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double q) {
    const size_t i = std::min(micros.size() - 1, size_t(q * double(micros.size() - 1) + 0.5));
    return micros[i];
  };
  figures.median = at(0.5);
  figures.p99 = at(0.99);
  return figures;
}

// Random pairs of the given ids, the same on every run.
std::vector<std::pair<int, int>> SampleQueries(const std::vector<int>& ids, int count,
                                               unsigned seed) {
  std::vector<std::pair<int, int>> queries;
  if (ids.empty()) return queries;
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
  for (int i = 0; i < count; ++i) queries.emplace_back(ids[pick(random)], ids[pick(random)]);
  return queries;
}

void PrintFigure(const std::string& name, double value, double goal) {
  std::printf("%-34s %10.2f goal %g\n", name.c_str(), value, goal);
}

// Queries per graph from "--queries N"; 0 when the arguments are wrong.
int ParseQueryCount(const std::vector<std::string>& args) {
  if (args.empty()) return kDefaultQueries;
  if (args.size() != 2 || args[0] != "--queries") return 0;
  char* end = nullptr;
  const long n = std::strtol(args[1].c_str(), &end, 10);
  if (end == args[1].c_str() || *end != '\0' || n < 1 || n > 10000000) return 0;
  return int(n);
}

}  // namespace

int RunBenchPath(const std::vector<std::string>& args) {
  const int count = ParseQueryCount(args);
  if (count == 0) {
    std::fprintf(stderr, "usage: velorin-bench path [--queries N]\n");
    return 1;
  }
  std::printf("# FindPath, microseconds per query, %d random queries per graph\n", count);

  // The goals grow with the nodes a query expands: about the area of the
  // rectangle between start and goal, so about the node count.
  struct Grid {
    int side;
    double medianGoal, p99Goal;
  };
  const Grid grids[] = {{10, 1, 5}, {30, 5, 50}, {60, 20, 200}};
  double median30 = 0.0;
  for (const Grid& grid : grids) {
    const kaWalkGraph graph = MakeGrid(grid.side);
    std::vector<int> ids;
    for (const auto& [id, node] : graph) ids.push_back(id);
    const Figures f = TimeQueries(graph, SampleQueries(ids, count, 9u + unsigned(grid.side)));
    const std::string size = std::to_string(grid.side) + "x" + std::to_string(grid.side);
    PrintFigure("path_us_median_" + size, f.median, grid.medianGoal);
    PrintFigure("path_us_p99_" + size, f.p99, grid.p99Goal);
    if (grid.side == 30) median30 = f.median;
  }
  std::printf("path_us_median_30x30 %.2f goal 5\n", median30);
  return 0;
}
