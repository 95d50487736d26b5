#include "BenchRegistry.h"

#include "BenchPath.h"

// Each benchmark adds its line here.
const std::vector<BenchEntry>& GetBenchEntries() {
  static const std::vector<BenchEntry> entries = {
      {"path", "FindPath per query on grid graphs and pack floors", RunBenchPath},
  };
  return entries;
}
