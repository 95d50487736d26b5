#include "BenchRegistry.h"

// Each benchmark adds its line here.
const std::vector<BenchEntry>& GetBenchEntries() {
  static const std::vector<BenchEntry> entries = {
  };
  return entries;
}
