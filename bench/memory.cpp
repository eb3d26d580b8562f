// What the heap keeps after the visits of a page on a new stand-in.
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "qel/game/game.h"
#include "tests/fuzz/page_visit.h"
#include "tests/support/heap.h"

namespace qel::bench {
namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;

/// Opens the page with those replies, then shows the main page again, and forgets what the stand-in has recorded.
void visit(standin::Driver& game, const std::string& page, const std::vector<standin::Packet>& replies) {
  game.open(page);
  for (const auto& [opcode, bytes] : replies) game.replyBytes(opcode, bytes);
  game.frames();
  game.show("MainPage");
  game.standIn().frame(10);
  for (const auto take : {&standin::Driver::sent, &standin::Driver::notices, &standin::Driver::messages,
                          &standin::Driver::calls, &standin::Driver::log, &standin::Driver::complaints}) {
    (game.*take)();
  }
  game.sentBytes();
}

/// A visit on a stand-in that has made no page yet, with the replies that a tour gave the page, then a second: what
/// each leaves behind once closed. The process has made every page before, so what it keeps once (protobuf's
/// descriptors) is not counted.
void visits(benchmark::State& state, const standin::Sample* sample, const standin::SampleFile* tour,
            const std::string& page) {
  fuzz::PageVisit recorded(*sample, *tour, page);
  for ([[maybe_unused]] const auto iteration : state) {
    standin::Driver game(*sample, game::install);
    game.frames();
    const auto measured = [&] {
      const double before = heapInUse();
      visit(game, page, recorded.replies());
      return (heapInUse() - before) / kMebibyte;
    };
    state.counters["first_MiB"] = measured();
    state.counters["second_MiB"] = measured();
  }
}

/// Every page visited once on one new stand-in, then every page again: what each round leaves behind.
void everyPage(benchmark::State& state, const standin::Sample* sample) {
  std::vector<std::pair<std::string, std::vector<standin::Packet>>> pages;
  for (const auto& [page, tour] : fuzz::toursByPage(*sample)) {
    pages.emplace_back(page, fuzz::PageVisit(*sample, *tour, page).replies());
  }
  for ([[maybe_unused]] const auto iteration : state) {
    standin::Driver game(*sample, game::install);
    game.frames();
    for (const char* round : {"first_MiB", "second_MiB"}) {
      const double before = heapInUse();
      for (const auto& [page, replies] : pages) visit(game, page, replies);
      state.counters[round] = (heapInUse() - before) / kMebibyte;
    }
  }
}

}  // namespace

void registerMemory(const standin::Sample& sample) {
  for (const auto& [page, tour] : fuzz::toursByPage(sample)) {
    benchmark::RegisterBenchmark(("memory/visits/" + page).c_str(), visits, &sample, tour, page)->Iterations(1);
  }
  benchmark::RegisterBenchmark("memory/every_page", everyPage, &sample)->Iterations(1);
}

}  // namespace qel::bench
