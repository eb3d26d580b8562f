// Opens and closes every page a thousand times, and fails when the live heap has grown.
#include <cstdlib>

#include <fmt/core.h>

#include "tests/fuzz/page_visit.h"

int main() {
  constexpr int kVisits = 1000;
  const qel::standin::Sample sample(QEL_SOURCE_DIR "/sample");
  const auto tours = qel::fuzz::toursByPage(sample);
  int grown = 0;
  for (const auto& [page, tour] : tours) {
    const auto growth = qel::fuzz::PageVisit(sample, *tour, page).heapGrowth(kVisits);
    if (growth > 0) fmt::print("{}: {} bytes more\n", page, growth);
    grown += growth > qel::fuzz::kHeapSlack;
  }
  fmt::print("{} pages visited {} times each; the heap grew for {}\n", tours.size(), kVisits, grown);
  return grown == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
