// The floor layout reader under random input. What must hold: reading the
// same bytes twice builds the same floor; every point sits under its own id,
// with at most 256 slots and finite places; every node has a finite place and
// only finite, non-negative link costs; a path between two nodes walks only
// nodes of the graph; the floor classifies, steps and goes away cleanly with
// whatever was read.
#include <stdint.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "audio/kaSound.h"
#include "pathfinding/kaPathFinder.h"
#include "session/kaLevel.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "floor layout: %s\n", what);
  abort();
}

bool Finite(float value) { return std::isfinite(value); }

// Everything the reader set, as text, checking what must hold on the way.
std::string Describe(const kaLevel& floor) {
  std::ostringstream out;
  for (const auto& [id, point] : floor.GetActionPoints()) {
    Require(point != nullptr && point->GetId() == id, "a point under another id");
    Require(point->GetLinkCount() >= 0 && point->GetLinkCount() <= 256, "slot count out of range");
    Require(Finite(point->GetX()) && Finite(point->GetY()), "a point at no place");
    out << id << ' ' << point->GetType() << ' ' << point->IsVisible() << ' ' << point->GetX()
        << ' ' << point->GetY() << ' ' << point->GetNurseNode() << ' ' << point->GetPatientNode()
        << ' ' << point->GetLinkCount();
    for (int slot = 0; slot < point->GetLinkCount(); ++slot) {
      const auto& link = point->GetLinkPoint(slot);
      Require(Finite(link.x) && Finite(link.y), "a slot at no place");
      out << ' ' << link.x << ',' << link.y;
    }
    if (point->IsHitRectSet()) {
      const hgeRect& r = point->GetHitRect();
      out << " area " << r.x1 << ',' << r.y1 << ',' << r.x2 << ',' << r.y2;
    }
    out << '\n';
  }
  for (const auto& [id, node] : floor.GetWalkNodes()) {
    Require(Finite(node.x) && Finite(node.y), "a node at no place");
    out << "node " << id << ' ' << node.x << ' ' << node.y << ' ' << node.enabled;
    for (const kaWalkLink& link : node.GetNeighbours()) {
      Require(Finite(link.cost) && link.cost >= 0.0f, "a link of bad cost");
      out << ' ' << link.id << ':' << link.cost;
    }
    out << '\n';
  }
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallDummySound();
    return true;
  }();
  (void)ready;

  const std::string text(reinterpret_cast<const char*>(data), size);
  kaLevel first;
  kaLevel second;
  const bool readFirst = first.LoadWorldInfoFromBuffer(text.c_str());
  const bool readSecond = second.LoadWorldInfoFromBuffer(text.c_str());
  Require(readFirst == readSecond, "two reads disagree");
  Require(Describe(first) == Describe(second), "two reads built different floors");

  const kaWalkGraph& graph = first.GetWalkNodes();
  if (!graph.empty()) {
    const int from = graph.begin()->first;
    const int to = graph.rbegin()->first;
    for (const kaBasedNode& node : FindPath(graph, from, to)) {
      Require(graph.count(node.id) == 1, "a path through a node the graph lacks");
    }
  }
  first.ClassifyActionPoints();
  Require(first.GetActorsLayer()->GetChildren().size() == first.GetActionPoints().size(),
          "a point missing from its layer");
  first.Update(0.05f);
  first.Reset();
  return 0;
}
