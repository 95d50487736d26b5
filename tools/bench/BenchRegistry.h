// The benchmarks of velorin-bench: each is a named function that prints its
// figures, each beside its goal, and returns 0 (or 1 when it could not run).
#pragma once

#include <string>
#include <vector>

struct BenchEntry {
  const char* name;
  const char* summary;
  int (*run)(const std::vector<std::string>& args);
};

// Every benchmark, in the order `velorin-bench` lists them.
const std::vector<BenchEntry>& GetBenchEntries();

// The median and the 99th percentile of some timings.
struct BenchFigures {
  double median = 0.0;
  double p99 = 0.0;
};
BenchFigures MedianAndP99(std::vector<double> samples);
// One line: the figure's name, its value and its goal.
void PrintFigure(const std::string& name, double value, double goal);
