// Runs the benchmarks and sums the pages up.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/benchmarks.h"

namespace qel::bench {
namespace {

double peakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

class Reporter final : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (!run.run_name.function_name.starts_with("page/")) continue;
      pages_.emplace_back(run.GetAdjustedRealTime(), run.run_name.function_name);
      peak_ = peakMebibytes();  // The pages run first, before the long lists.
    }
  }

  void Finalize() override {
    if (pages_.empty()) return;
    std::ranges::sort(pages_);
    const auto& median = pages_[pages_.size() / 2];
    fmt::print("\n{} pages. Median: {:.0f} us ({}). Slowest: {:.0f} us ({}).\n", pages_.size(), median.first,
               median.second, pages_.back().first, pages_.back().second);
    fmt::print("Peak memory with every page visited: {:.1f} MiB.\n", peak_);
  }

 private:
  std::vector<std::pair<double, std::string>> pages_;
  double peak_ = 0;
};

}  // namespace
}  // namespace qel::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  const qel::standin::Sample sample(QEL_SOURCE_DIR "/sample");
  qel::bench::registerPages(sample);
  qel::bench::registerLists(sample);
  qel::bench::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
