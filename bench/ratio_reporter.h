// A console reporter that also keeps each benchmark's time per item, and at
// the end prints, for each pair of (measured, reference) names, the ratio
// measured / reference. Benchmarks report items with SetItemsProcessed.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using Pair = std::pair<std::string, std::string>;  // measured, reference
  explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints the ratio table; call after RunSpecifiedBenchmarks.
  void PrintRatios() const;

 private:
  std::vector<Pair> pairs_;
  std::map<std::string, double> nsPerItem_;
};

}  // namespace bench
