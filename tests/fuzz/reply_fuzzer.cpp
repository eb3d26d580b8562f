// Reply bytes, delivered to open pages. An input is a page, one of the opcodes that it hears, a flag and a body. With
// the flag the body follows the sample's reply, so that its fields are merged into a valid message.
#include <cstdint>
#include <deque>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/monkey.h"
#include "tests/fuzz/page_visit.h"

namespace qel::fuzz {
namespace {

/// Of the pages that hear any reply. Their games last, so an input meets the state that earlier ones have left.
std::deque<PageVisit> listeningPages() {
  std::deque<PageVisit> visits;
  for (const auto& [page, tour] : toursByPage(fuzzSample())) {
    PageVisit& visit = visits.emplace_back(fuzzSample(), *tour, page);
    visit.open();
    if (opcodesHeard(visit.game()).empty()) visits.pop_back();
  }
  return visits;
}

void deliver(PageVisit& visit, std::size_t choice, bool merged, std::string body) {
  visit.open();
  if (const auto heard = opcodesHeard(visit.game()); !heard.empty()) {
    const int opcode = heard[choice % heard.size()];
    for (const auto& reply : visit.replies()) {
      if (merged && reply.opcode == opcode) body.insert(0, reply.bytes);
    }
    visit.game().replyBytes(opcode, body);
    for (const float seconds : {0.F, 1.F, 5.F}) visit.game().standIn().frame(seconds);
  }
  abortOnFault(visit.game());
  visit.close();
}

}  // namespace
}  // namespace qel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 3;
  static auto visits = qel::fuzz::listeningPages();
  if (size < kHeader) return -1;
  qel::fuzz::deliver(visits[data[0] % visits.size()], data[1], data[2] % 2 != 0, {data + kHeader, data + size});
  return 0;
}
