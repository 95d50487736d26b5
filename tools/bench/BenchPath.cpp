// velorin-bench path: the time of one FindPath query between random waypoints
// of square grid graphs, and between the nurse's waypoints of every floor of
// the pack's hospitals, median and 99th percentile, each beside its goal.
#include "BenchPath.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BenchRegistry.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "pathfinding/kaPathFinder.h"
#include "session/kaElevatorQueue.h"
#include "session/kaLevel.h"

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

// Times each query alone, after one untimed pass over all of them.
BenchFigures TimeQueries(const kaWalkGraph& graph,
                         const std::vector<std::pair<int, int>>& queries) {
  if (queries.empty()) return BenchFigures();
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
  return MedianAndP99(std::move(micros));
}

// Random pairs of two different ids, the same on every run.
std::vector<std::pair<int, int>> SampleQueries(const std::vector<int>& ids, int count,
                                               unsigned seed) {
  std::vector<std::pair<int, int>> queries;
  if (ids.size() < 2) return queries;
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
  while (int(queries.size()) < count) {
    const int start = ids[pick(random)];
    const int goal = ids[pick(random)];
    if (start != goal) queries.emplace_back(start, goal);
  }
  return queries;
}

// The floors of the pack's hospitals, loaded as the game loads them: the
// layout of each floor named by "Media\hospitals.xml".
struct PackFloor {
  std::string name;  // hospitalN_floorI
  std::unique_ptr<kaLevel> level;
};
struct PackHospital {
  std::unique_ptr<kaElevatorQueue> queue;  // goes after its floors
  std::vector<PackFloor> floors;
};

// The engine with the pack, the animations and the point prototypes the
// floors are made of; empty with a reason when something is missing.
bool LoadPackFloors(std::vector<PackHospital>& hospitals, std::string& why) {
  HGE* hge = GetEngine();
  if (!hge) {
    why = "no engine";
    return false;
  }
  // Nothing is shown: the pictures load without a window on the screen.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  hge->System_SetStateBool(hgeState::Windowed, true);
  if (!hge->System_Initiate()) {
    why = "the engine did not start";
    return false;
  }
  if (!GetAnimationTable()->Load() || !GetActionPointCatalogue()->Load()) {
    why = "the pack's animations or point catalogue did not load";
    return false;
  }
  std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Load(L"Media\\hospitals.xml");
  if (!xml || !xml->EnterChild(L"HospitalInfo")) {
    why = "the pack has no Media\\hospitals.xml";
    return false;
  }
  const auto number = [](const wchar_t* text) {
    return text ? int(std::wcstol(text, nullptr, 10)) : 0;
  };
  const wchar_t* folderText = xml->GetChildText(L"InfoFolder");
  const std::wstring infoFolder = folderText ? folderText : L"";
  const int count = number(xml->GetChildText(L"Number"));
  const float h = GetScreenHeight();
  const float offsets[] = {0.0f, -166.0f, -342.0f, -508.0f};
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<kaXmlHandle> hospital = xml->CreateSubHandle();
    if (!hospital || !hospital->EnterChild((L"Hospital" + std::to_wstring(i + 1)).c_str())) {
      std::printf("# hospital%d: not in Media\\hospitals.xml\n", i + 1);
      continue;
    }
    PackHospital& loaded = hospitals.emplace_back();
    loaded.queue = std::make_unique<kaElevatorQueue>();
    const int levels = std::min(number(hospital->GetChildText(L"Levels")), 4);
    for (int f = 0; f < levels; ++f) {
      const std::string name = "hospital" + std::to_string(i + 1) + "_floor" + std::to_string(f);
      const wchar_t* info =
          hospital->GetValue((L"Level" + std::to_wstring(f + 1)).c_str(), L"Info");
      auto level = std::make_unique<kaLevel>();
      if (!info || !level->Load(f, infoFolder + info, 0.0f, offsets[f] * h / 600.0f + h / 2.0f,
                                nullptr, loaded.queue.get())) {
        std::printf("# %s: its layout did not load\n", name.c_str());
        continue;
      }
      loaded.floors.push_back({name, std::move(level)});
    }
  }
  return true;
}

void UnloadPackFloors(std::vector<PackHospital>& hospitals) {
  hospitals.clear();
  DeleteActionPointCatalogue();
  DeleteAnimationTable();
  DeleteTextureManager();
  ReleaseEngine();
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
    const BenchFigures f = TimeQueries(graph, SampleQueries(ids, count, 9u + unsigned(grid.side)));
    const std::string size = std::to_string(grid.side) + "x" + std::to_string(grid.side);
    PrintFigure("path_us_median_" + size, f.median, grid.medianGoal);
    PrintFigure("path_us_p99_" + size, f.p99, grid.p99Goal);
    if (grid.side == 30) median30 = f.median;
  }

  // Every pack floor: between the waypoints the nurse walks to for its points.
  std::vector<PackHospital> hospitals;
  std::string why;
  const bool loaded = LoadPackFloors(hospitals, why);
  if (!loaded) std::printf("# pack floors not measured: %s\n", why.c_str());
  int floorCount = 0;
  for (const PackHospital& hospital : hospitals) {
    for (const PackFloor& floor : hospital.floors) {
      const kaWalkGraph& graph = floor.level->GetWalkNodes();
      std::set<int> nodes;
      for (const auto& [id, point] : floor.level->GetActionPoints()) {
        if (point && graph.count(point->GetNurseNode())) nodes.insert(point->GetNurseNode());
      }
      const std::vector<int> ids(nodes.begin(), nodes.end());
      if (ids.size() < 2) {
        std::printf("# %s: fewer than two nurse waypoints\n", floor.name.c_str());
        continue;
      }
      std::printf("# %s: %zu waypoints, %zu of them the nurse's\n", floor.name.c_str(),
                  graph.size(), ids.size());
      const BenchFigures f =
          TimeQueries(graph, SampleQueries(ids, count, 17u + unsigned(floorCount)));
      PrintFigure("path_us_median_" + floor.name, f.median, 5);
      PrintFigure("path_us_p99_" + floor.name, f.p99, 50);
      ++floorCount;
    }
  }
  UnloadPackFloors(hospitals);
  std::printf("# %d pack floors measured\n", floorCount);

  std::printf("path_us_median_30x30 %.2f goal 5\n", median30);
  // The figures are printed either way; a pack without floors to measure
  // fails the run.
  return loaded && floorCount > 0 ? 0 : 1;
}
