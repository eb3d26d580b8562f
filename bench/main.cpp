// Runs the benchmarks and sums the pages up.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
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
  // Linux gives ru_maxrss in KiB, so this yields MiB. It is a high-water mark of the process and
  // does not fall when memory is freed.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What the library says of itself at the start, but for its warning of having been built without NDEBUG: Debian's
/// package is, which leaves its own checks on. They run outside the measured code, which is built optimised.
std::string contextWithoutDebugWarning(const std::string& context) {
  std::string kept;
  std::size_t begin = 0;
  while (begin < context.size()) {
    // find gives npos on a last line without a newline; the min turns that into the end of the
    // text. The line is then taken whole, and begin moves past the end and stops the loop.
    const std::size_t end = std::min(context.find('\n', begin), context.size());
    if (const auto line = std::string_view(context).substr(begin, end - begin);
        line.find("built as DEBUG") == std::string_view::npos) {
      kept.append(line).append("\n");
    }
    begin = end + 1;
  }
  return kept;
}

// Prints each result as the library does and gathers figures on the way; Finalize turns them into
// sentences once all cases have run.
class Reporter final : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  bool ReportContext(const Context& context) override {
    std::ostringstream text;
    std::ostream& errors = GetErrorStream();
    // The base class writes the context to the error stream, so that is swapped for a buffer and
    // then put back before the filtered text goes out. Left in place, the pointer would outlive
    // the local buffer.
    SetErrorStream(&text);
    const bool ok = ConsoleReporter::ReportContext(context);
    SetErrorStream(&errors);
    errors << contextWithoutDebugWarning(text.str());
    return ok;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (name.starts_with("list/") && run.run_type != Run::RT_Aggregate) {
        const std::string key = name + "/" + run.run_name.args;
        // Single runs arrive before their aggregates, so the minimum is complete when the median
        // is handled: 820, 790 and 805 leave 790.
        const auto [it, made] = fastest_.try_emplace(key, run.GetAdjustedRealTime());
        if (!made) it->second = std::min(it->second, run.GetAdjustedRealTime());
      }
      // Repeated, a case is summed up by its median, not by each run nor by its spread; a long list by its fastest.
      if (run.repetitions > 1 && (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")) continue;
      if (name.starts_with("list/")) {
        // The fastest of the repetitions, as a floor is compared with a floor.
        const auto allocations = run.counters.find("allocations");
        // For a repeated case the counters come from the median but the time from the fastest run.
        // An allocation count of -1 means that the case has none.
        const Measured measured{
            run.run_type == Run::RT_Aggregate ? fastest_[name + "/" + run.run_name.args] : run.GetAdjustedRealTime(),
            allocations == run.counters.end() ? -1 : allocations->second.value};
        // The key is made of the function name and the arguments alone, as in "list/open/10".
        // Suffixes such as the one for manual time stay out of it, so Finalize can look cases up
        // by plain names.
        lists_[name + "/" + run.run_name.args] = measured;
      }
      if (name.starts_with("memory/visits/")) {
        const auto first = run.counters.find("first_MiB");
        const auto second = run.counters.find("second_MiB");
        // Keeps the page with the largest growth, "memory/visits/Foo" as "Foo". The start value is
        // 0, so a page that leaves nothing behind is not named. The second visit's maximum is kept
        // apart and may belong to another page.
        if (first != run.counters.end() && first->second.value > firstVisit_.first) {
          firstVisit_ = {first->second.value, name.substr(name.rfind('/') + 1)};
        }
        if (second != run.counters.end()) secondVisit_ = std::max(secondVisit_, second->second.value);
      }
      if (name == "list/heap") heap_ = run.counters;
      if (!name.starts_with("page/")) continue;
      pages_.emplace_back(run.GetAdjustedRealTime(), name);
      peak_ = peakMebibytes();  // The pages run first, before the long lists.
    }
  }

  // Each sentence is printed only if the cases that it needs have run, so a filtered run just
  // prints fewer of them.
  void Finalize() override {
    if (!pages_.empty()) {
      std::ranges::sort(pages_);
      // With an even number of pages this is the upper of the two middle ones: the third of four.
      const auto& median = pages_[pages_.size() / 2];
      fmt::print("\n{} pages. Median: {:.0f} us ({}). Slowest: {:.0f} us ({}).\n", pages_.size(), median.first,
                 median.second, pages_.back().first, pages_.back().second);
      fmt::print("Peak memory with every page visited: {:.1f} MiB.\n", peak_);
    }
    const auto* fill = found("list/fill/10000");
    // A refill decodes into the spare set that the page keeps: its floor is the parse into kept storage.
    const auto* floor = found("list/parse_into_kept/10000");
    const auto* fresh = found("list/parse/10000");
    if (fill && floor && fresh) {
      fmt::print(
          "10,000 rows refilled, from bytes to first frame: {:.0f} us with {:.0f} allocations, {:.2f} times the parse "
          "into kept storage ({:.0f} us) and {:.2f} times the parse into a new message ({:.0f} us), fastest against "
          "fastest.\n",
          fill->time, fill->allocations, fill->time / floor->time, floor->time, fill->time / fresh->time, fresh->time);
    }
    const auto* open = found("list/open/10");
    const auto* refill = found("list/fill/10");
    if (open && refill) {
      fmt::print("10 rows: opened in {:.0f} us with {:.0f} allocations, refilled in {:.1f} us with {:.0f}.\n",
                 open->time, open->allocations, refill->time, refill->allocations);
    }
    if (!firstVisit_.second.empty()) {
      fmt::print(
          "Left on the heap by a page's first visit on a new stand-in: at most {:.3f} MiB ({}); by its second, "
          "at most {:.3f} MiB.\n",
          firstVisit_.first, firstVisit_.second, secondVisit_);
    }
    if (!heap_.empty()) {
      // A counter that is missing shows as -1 instead of being added to the map as 0.
      const auto mib = [this](const char* counter) {
        const auto it = heap_.find(counter);
        return it == heap_.end() ? -1.0 : it->second.value;
      };
      fmt::print(
          "A list page of 10,000 rows on the heap: {:.2f} MiB open, {:.2f} refilled (its rows and one spare set), "
          "{:.2f} at the peak of a refill, {:.2f} refilled again, {:.2f} closed (the rows that its module keeps for "
          "the next entry), {:.2f} closed again.\n",
          mib("open_MiB"), mib("refilled_MiB"), mib("refill_peak_MiB"), mib("refilled_twice_MiB"), mib("closed_MiB"),
          mib("closed_again_MiB"));
    }
    if (const auto* idle = found("list/idle/10000")) {
      fmt::print("An idle frame: {:.2f} us with {:.0f} allocations.\n", idle->time, idle->allocations);
    }
  }

 private:
  struct Measured {
    double time = 0;
    double allocations = -1;  ///< Where the case counts them.
  };

  // Null for a case that did not run. The pointer leads into the map, whose entries do not move
  // when others are added.
  const Measured* found(const std::string& name) const {
    const auto it = lists_.find(name);
    return it == lists_.end() ? nullptr : &it->second;
  }

  // The time comes first in the pair, so that sorting orders the pages by time and by name only on
  // a tie.
  std::vector<std::pair<double, std::string>> pages_;
  std::map<std::string, Measured> lists_;
  std::map<std::string, double> fastest_;  ///< Of the repetitions of a long list's case.
  double peak_ = 0;
  std::pair<double, std::string> firstVisit_;
  double secondVisit_ = 0;
  benchmark::UserCounters heap_;
};

}  // namespace
}  // namespace qel::bench

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so whatever is left over is an unknown argument and
  // ends the run before the sample is loaded.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The summary prints its times as "us" without converting them, so it relies on this unit.
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  const qel::standin::Sample sample(QEL_SOURCE_DIR "/sample");
  // Cases run in the order of registration. The pages have to stay first, or their peak memory
  // figure would include the long lists.
  qel::bench::registerPages(sample);
  qel::bench::registerLists(sample);
  qel::bench::registerMemory(sample);
  qel::bench::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
