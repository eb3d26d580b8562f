// Reply bytes, delivered to open pages. An input is a page, one of the opcodes that it hears, a byte of flags and a
// body. The flags tell whether the body follows the sample's reply, so that its fields are merged into a valid
// message; whether the reply comes twice; whether it comes once more after its page has closed; and how many times
// the body is repeated, which makes lists longer than any input and so replies of many kilobytes.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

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

struct Flags {
  explicit Flags(std::uint8_t bits)
      : merged((bits & 1) != 0),
        twice((bits & 2) != 0),
        afterClosing((bits & 4) != 0),
        copies(kCopies[bits >> 3 & 3]) {}

  static constexpr int kCopies[] = {1, 2, 16, 128};

  bool merged;
  bool twice;
  bool afterClosing;
  int copies;
};

void deliver(PageVisit& visit, std::size_t choice, Flags flags, std::string_view body) {
  visit.open();
  const auto heard = opcodesHeard(visit.game());
  const int opcode = heard.empty() ? 0 : heard[choice % heard.size()];
  std::string bytes;
  for (const auto& reply : visit.replies()) {
    if (flags.merged && reply.opcode == opcode) bytes += reply.bytes;
  }
  // Repeated, a body merges with itself: its lists grow, and its last values win.
  for (int copy = 0; copy < flags.copies; ++copy) bytes += body;
  const auto play = [&] {
    for (const float seconds : {0.F, 1.F, 5.F}) visit.game().standIn().frame(seconds);
    abortOnFault(visit.game());
  };
  for (int time = 0; opcode != 0 && time < (flags.twice ? 2 : 1); ++time) visit.game().replyBytes(opcode, bytes);
  play();
  visit.close();
  if (opcode != 0 && flags.afterClosing) {
    visit.game().replyBytes(opcode, bytes);
    play();
    visit.close();
  }
}

}  // namespace
}  // namespace qel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 3;
  static auto visits = qel::fuzz::listeningPages();
  if (size < kHeader) return -1;
  const std::string_view body(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
  qel::fuzz::deliver(visits[data[0] % visits.size()], data[1], qel::fuzz::Flags(data[2]), body);
  return 0;
}
