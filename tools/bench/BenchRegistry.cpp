/*
 * Ties benchmark names to the functions that run them, and reduces raw timings to the median and
 * 99th percentile those functions print beside their goals.
 */
#include "BenchRegistry.h"

#include <algorithm>
#include <cstdio>

#include "BenchPath.h"
#include "BenchStage.h"

// Each benchmark adds its line here.
const std::vector<BenchEntry>& GetBenchEntries() {
  static const std::vector<BenchEntry> entries = {
      {"path", "FindPath per query on grid graphs and pack floors", RunBenchPath},
      {"stage", "a demo stage played and drawn with its head-up display, per frame", RunBenchStage},
  };
  return entries;
}

BenchFigures MedianAndP99(std::vector<double> samples) {
  BenchFigures figures;
  if (samples.empty()) return figures;
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    // Adding 0.5 before the cast rounds to the nearest index: of 4 sorted samples the median is
    // at(0.5), 0.5 * 3 + 0.5 = 2, the upper middle one.
    const size_t i = std::min(samples.size() - 1, size_t(q * double(samples.size() - 1) + 0.5));
    return samples[i];
  };
  figures.median = at(0.5);
  figures.p99 = at(0.99);
  return figures;
}

void PrintFigure(const std::string& name, double value, double goal) {
  std::printf("%-34s %10.2f goal %g\n", name.c_str(), value, goal);
}
