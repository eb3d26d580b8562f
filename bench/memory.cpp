// What the heap keeps after the visits of a page on a new stand-in.
#include <cstddef>

#include <benchmark/benchmark.h>

#include "bench/benchmarks.h"
#include "qel/game/game.h"
#include "tests/fuzz/page_visit.h"
#include "tests/support/heap.h"

namespace qel::bench {
namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;

/// A visit on a stand-in that has made no page yet, with the replies that a tour gave the page, then a second: what
/// each leaves behind once closed. The process has made every page before, so what it keeps once (protobuf's
/// descriptors) is not counted.
void visits(benchmark::State& state, const standin::Sample* sample, const standin::SampleFile* tour,
            const std::string& page) {
  fuzz::PageVisit recorded(*sample, *tour, page);
  for ([[maybe_unused]] const auto iteration : state) {
    standin::Driver game(*sample, game::install);
    game.frames();
    const auto visit = [&] {
      const double before = heapInUse();
      game.open(page);
      for (const auto& [opcode, bytes] : recorded.replies()) game.replyBytes(opcode, bytes);
      game.frames();
      game.show("MainPage");
      game.standIn().frame(10);
      for (const auto take : {&standin::Driver::sent, &standin::Driver::notices, &standin::Driver::messages,
                              &standin::Driver::calls, &standin::Driver::log, &standin::Driver::complaints}) {
        (game.*take)();
      }
      game.sentBytes();
      return (heapInUse() - before) / kMebibyte;
    };
    state.counters["first_MiB"] = visit();
    state.counters["second_MiB"] = visit();
  }
}

}  // namespace

void registerMemory(const standin::Sample& sample) {
  for (const auto& [page, tour] : fuzz::toursByPage(sample)) {
    benchmark::RegisterBenchmark(("memory/visits/" + page).c_str(), visits, &sample, tour, page)->Iterations(1);
  }
}

}  // namespace qel::bench
