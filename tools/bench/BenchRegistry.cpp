#include "BenchRegistry.h"

#include "BenchPath.h"
#include "BenchStage.h"

int RunStartBench(const std::vector<std::string>& args);

// Each benchmark adds its line here.
const std::vector<BenchEntry>& GetBenchEntries() {
  static const std::vector<BenchEntry> entries = {
      {"path", "FindPath per query on grid graphs and pack floors", RunBenchPath},
      {"start", "first frame after launch against the pack's unzip; frames of the logos",
       RunStartBench},
      {"stage", "step and draw of the busiest demo stage beside bare SDL", RunBenchStage},
  };
  return entries;
}
