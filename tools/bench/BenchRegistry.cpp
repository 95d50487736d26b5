#include "BenchRegistry.h"

#include "BenchPath.h"
#include "BenchStage.h"

// Each benchmark adds its line here.
const std::vector<BenchEntry>& GetBenchEntries() {
  static const std::vector<BenchEntry> entries = {
      {"path", "FindPath per query on grid graphs and pack floors", RunBenchPath},
      {"stage", "step and draw of the busiest demo stage beside bare SDL", RunBenchStage},
  };
  return entries;
}
