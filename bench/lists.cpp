// A list that a reply fills, on a page with a count-down: the server-listed login rewards.
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "qel/game/game.h"
#include "qel/protocol/NewAccLogin_pb.pb.h"
#include "qel/protocol/codec.h"
#include "qel/standin/driver/driver.h"
#include "qel/standin/scene/scroll_view.h"
#include "tests/support/allocations.h"
#include "tests/support/heap.h"

namespace qel::bench {
namespace {

constexpr int kInfoReply = 30602;

std::string replyOf(std::int64_t rows) {
  OPNewAccLoginInfoRet reply;
  reply.set_stoptime(1'000'000);
  for (int row = 1; row <= rows; ++row) {
    auto& item = *reply.add_items();
    item.set_rewardid(row);
    item.set_rewardtext("累计登录" + std::to_string(row) + "天");
    for (const int tool : {10001, 10002}) {
      auto& reward = *item.mutable_rewardinfos()->add_reward();
      reward.set_itemtype(61000);
      reward.set_itemid(tool);
      reward.set_count(row);
    }
  }
  return protocol::serialize(reply);
}

struct FilledList {
  FilledList(const standin::Sample& sample, std::int64_t rows) : game(sample, game::install), bytes(replyOf(rows)) {
    game.open("AccumulateLogin");
    fill();
  }

  void fill() {
    game.replyBytes(kInfoReply, bytes);
    game.frames();
  }

  standin::Driver game;
  std::string bytes;
};

void parse(benchmark::State& state) {
  const auto bytes = replyOf(state.range(0));
  for ([[maybe_unused]] const auto iteration : state) {
    OPNewAccLoginInfoRet reply;
    benchmark::DoNotOptimize(protocol::parse(bytes, reply));
  }
}

/// The floor of a fill: the same bytes into a message that is kept and parsed into again.
void parseIntoKept(benchmark::State& state) {
  const auto bytes = replyOf(state.range(0));
  OPNewAccLoginInfoRet reply;
  for ([[maybe_unused]] const auto iteration : state) benchmark::DoNotOptimize(protocol::parse(bytes, reply));
  state.counters["allocations"] = static_cast<double>(allocationsDuring([&] { (void)protocol::parse(bytes, reply); }));
}

/// From the push and the reply's bytes to the first frame, the page closed again after each.
void open(benchmark::State& state, const standin::Sample* sample) {
  standin::Driver game(*sample, game::install);
  const auto bytes = replyOf(state.range(0));
  const auto openOnce = [&] {
    game.open("AccumulateLogin");
    game.replyBytes(kInfoReply, bytes);
    game.frames();
  };
  for ([[maybe_unused]] const auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    openOnce();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    game.close("AccumulateLogin");
    game.frames();
  }
  state.counters["allocations"] = static_cast<double>(allocationsDuring(openOnce));
  game.close("AccumulateLogin");
  game.frames();
  // Of those, the push and the first frame of the page before its reply, and then the reply and its first frame.
  state.counters["before_reply"] = static_cast<double>(allocationsDuring([&] {
    game.open("AccumulateLogin");
    game.frames();
  }));
  state.counters["reply"] = static_cast<double>(allocationsDuring([&] {
    game.replyBytes(kInfoReply, bytes);
    game.frames();
  }));
}

void fill(benchmark::State& state, const standin::Sample* sample) {
  FilledList list(*sample, state.range(0));
  for ([[maybe_unused]] const auto iteration : state) list.fill();
  state.counters["row_views"] = list.game.rowViews();
  state.counters["allocations"] = static_cast<double>(allocationsDuring([&] { list.fill(); }));
}

/// No time passes, so the count-down's text stays as it is.
void idle(benchmark::State& state, const standin::Sample* sample) {
  FilledList list(*sample, state.range(0));
  auto& standIn = list.game.standIn();
  for ([[maybe_unused]] const auto iteration : state) standIn.frame(0);
  state.counters["allocations"] = static_cast<double>(allocationsDuring([&] { standIn.frame(0); }));
}

/// Down and up again over the first fifty rows or so.
void scroll(benchmark::State& state, const standin::Sample* sample) {
  constexpr int kFramesEachWay = 400;
  FilledList list(*sample, state.range(0));
  auto& view = dynamic_cast<standin::SceneScroll&>(list.game.node("mContentView"));
  int frame = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    view.dragBy({0, frame++ / kFramesEachWay % 2 == 0 ? 20.F : -20.F});
    list.game.standIn().frame(0);
  }
}

/// The heap that the list page holds with that many rows, from before its first push on a new stand-in: open,
/// refilled, at the peak of a refill, refilled again, closed, and then open and closed again.
void heap(benchmark::State& state, const standin::Sample* sample) {
  constexpr double kMebibyte = 1024.0 * 1024.0;
  const auto bytes = replyOf(state.range(0));
  for ([[maybe_unused]] const auto iteration : state) {
    standin::Driver game(*sample, game::install);
    game.frames();
    const double before = heapInUse();
    const auto measure = [&](const char* name) { state.counters[name] = (heapInUse() - before) / kMebibyte; };
    const auto fill = [&] {
      game.replyBytes(kInfoReply, bytes);
      game.frames();
    };
    const auto closePage = [&] {
      game.close("AccumulateLogin");
      game.frames();
    };
    game.open("AccumulateLogin");
    fill();
    measure("open_MiB");
    fill();
    measure("refilled_MiB");
    // The most that a refill holds as it reads the reply: what the page held before it, and what it allocates on top.
    const double refilled = heapInUse();
    const std::size_t allocated = bytesAllocated();
    restartMostBytesAllocated();
    fill();
    state.counters["refill_peak_MiB"] =
        (refilled - before + static_cast<double>(mostBytesAllocated() - allocated)) / kMebibyte;
    fill();
    measure("refilled_twice_MiB");
    closePage();
    measure("closed_MiB");
    game.open("AccumulateLogin");
    fill();
    measure("reopened_MiB");
    closePage();
    measure("closed_again_MiB");
  }
}

}  // namespace

void registerLists(const standin::Sample& sample) {
  benchmark::RegisterBenchmark("list/parse", parse)->Arg(10)->Arg(1000)->Arg(10000);
  benchmark::RegisterBenchmark("list/parse_into_kept", parseIntoKept)->Arg(10)->Arg(1000)->Arg(10000);
  benchmark::RegisterBenchmark("list/open", open, &sample)->Arg(10)->Arg(1000)->UseManualTime();
  benchmark::RegisterBenchmark("list/fill", fill, &sample)->Arg(10)->Arg(1000)->Arg(10000);
  benchmark::RegisterBenchmark("list/idle", idle, &sample)->Arg(100)->Arg(10000);
  benchmark::RegisterBenchmark("list/scroll", scroll, &sample)->Arg(100)->Arg(10000);
  benchmark::RegisterBenchmark("list/heap", heap, &sample)->Arg(10000)->Iterations(1);
}

}  // namespace qel::bench
