// Opening pages, and starting up.
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/game/game.h"
#include "tests/fuzz/page_visit.h"

namespace qel::bench {
namespace {

// Opening and closing alternate this many times for each page, so a visit must leave its page
// ready to be opened again.
constexpr int kVisits = 1000;

// The clock stops as soon as `open` returns, so `close` stays out of the figure.
// `SetIterationTime` counts only for a benchmark that is registered with `UseManualTime`.
template <class Open, class Close>
void timeOpenings(benchmark::State& state, Open open, Close close) {
  for ([[maybe_unused]] const auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    open();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    close();
  }
}

void openPage(benchmark::State& state, const standin::Sample* sample, const standin::SampleFile* tour,
              const std::string& page) {
  // Built before the loop, so its set-up is not timed and the iterations share it.
  fuzz::PageVisit visit(*sample, *tour, page);
  timeOpenings(
      state, [&] { visit.open(); }, [&] { visit.close(); });
}

void openRewardList(benchmark::State& state, const standin::Sample* sample) {
  standin::Driver game(*sample, game::install);
  RewardRecords rewards;
  for (int tool = 10001; tool <= 10010; ++tool) rewards.push_back(RewardRecord{61000, tool, 5});
  const auto open = [&] {
    RewardManagerLogic(game.layer()).onShowRewardInfo(rewards, {});
    game.frames();
  };
  timeOpenings(state, open, [&] { game.close("GoodsShowListPage"); });
}

/// The stand-in's services, the layer and the main page, with and without reading the sample from disk.
void startUp(benchmark::State& state, const standin::Sample* sample) {
  for ([[maybe_unused]] const auto iteration : state) {
    // Either branch makes a new `Sample`: a copy of the one in memory or, for a null pointer, one
    // read from the source tree. Its cost is part of the time, as no manual clock is used here.
    const standin::Sample data = sample ? *sample : standin::Sample(QEL_SOURCE_DIR "/sample");
    standin::StandIn(data, game::install).frame(0);
  }
}

}  // namespace

// The benchmarks keep the address of `sample` and run after this returns, so it must outlive them.
void registerPages(const standin::Sample& sample) {
  for (const auto& [page, tour] : fuzz::toursByPage(sample)) {
    benchmark::RegisterBenchmark(("page/" + page).c_str(), openPage, &sample, tour, page)
        ->UseManualTime()
        ->Iterations(kVisits);
  }
  benchmark::RegisterBenchmark("reward_list", openRewardList, &sample)->UseManualTime()->Iterations(kVisits);
  benchmark::RegisterBenchmark("start_up", startUp, &sample);
  benchmark::RegisterBenchmark("start_up_from_disk", startUp, nullptr);
}

}  // namespace qel::bench
