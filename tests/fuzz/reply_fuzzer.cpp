// Reply bytes, delivered to open pages. An input is a tour, a line of it, one of the opcodes heard there, and a body.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "game/game.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/monkey.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qel::fuzz;
  constexpr std::size_t kHeader = 3;
  if (size < kHeader) return -1;
  const auto& tour = fuzzSample().tours()[data[0] % fuzzSample().tours().size()];
  qel::standin::Driver game(fuzzSample(), qel::game::install);
  playTourStart(game, tour, static_cast<int>(data[1] % (std::ranges::count(tour.text, '\n') + 1)));
  const auto heard = opcodesHeard(game);
  if (heard.empty()) return -1;
  game.replyBytes(heard[data[2] % heard.size()], {reinterpret_cast<const char*>(data) + kHeader, size - kHeader});
  for (const float seconds : {0.F, 1.F, 5.F}) game.standIn().frame(seconds);
  abortOnFault(game);
  return 0;
}
