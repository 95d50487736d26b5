#include "BenchRegistry.h"

int RunStartBench(const std::vector<std::string>& args);

// Each benchmark adds its line here.
const std::vector<BenchEntry>& GetBenchEntries() {
  static const std::vector<BenchEntry> entries = {
      {"start", "first frame after launch against the pack's unzip; frames of the logos",
       RunStartBench},
  };
  return entries;
}
