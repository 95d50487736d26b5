// velorin-bench: the speed figures of the game beside their goals.
//   velorin-bench            lists the benchmarks
//   velorin-bench NAME ...   runs one, with its own arguments
#include <cstdio>
#include <cstring>

#include "BenchRegistry.h"

int main(int argc, char** argv) {
  const auto& entries = GetBenchEntries();
  if (argc < 2) {
    std::printf("usage: velorin-bench NAME [ARGS...]\n");
    for (const auto& entry : entries) std::printf("  %-10s %s\n", entry.name, entry.summary);
    return 0;
  }
  for (const auto& entry : entries) {
    if (std::strcmp(entry.name, argv[1]) == 0) {
      std::vector<std::string> args(argv + 2, argv + argc);
      return entry.run(args);
    }
  }
  std::fprintf(stderr, "velorin-bench: no benchmark named '%s'\n", argv[1]);
  return 2;
}
