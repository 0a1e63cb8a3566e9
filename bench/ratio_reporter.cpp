/*
 * Runs are printed as usual while their item rate is turned into nanoseconds per item and stored
 * by benchmark name; the table at the end looks up both names of each pair and skips a pair when
 * either is absent.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    auto items = run.counters.find("items_per_second");
    if (items == run.counters.end() || items->second.value <= 0) continue;
    // A rate of 20,000 items per second becomes 50,000 ns; a later run of the same name replaces
    // the value.
    nsPerItem_[run.benchmark_name()] = 1e9 / items->second.value;
  }
}

void RatioReporter::PrintRatios() const {
  std::printf("\n%-34s %12s %12s %8s\n", "measured / reference", "ns/item", "ref ns/item", "ratio");
  for (const auto& [measured, reference] : pairs_) {
    auto m = nsPerItem_.find(measured), r = nsPerItem_.find(reference);
    if (m == nsPerItem_.end() || r == nsPerItem_.end()) continue;
    std::printf("%-34s %12.0f %12.0f %8.2f\n", measured.c_str(), m->second, r->second,
                m->second / r->second);
  }
}

}  // namespace bench
