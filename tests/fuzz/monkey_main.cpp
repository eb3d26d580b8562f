// monkey_main STEPS FIRST_SEED [STRIDE [OFFSET]]: of the seeds from FIRST_SEED on that the steps take, a game of
// kStepsPerSeed steps each, plays those from FIRST_SEED + OFFSET on, STRIDE apart. So STRIDE processes with the
// offsets 0 to STRIDE - 1 share the steps exactly.
#include <cstdlib>
#include <string>

#include <fmt/core.h>
#include <google/protobuf/stubs/logging.h>

#include "tests/fuzz/monkey.h"

int main(int argc, char** argv) try {
  if (argc < 3) throw std::invalid_argument("usage: monkey_main STEPS FIRST_SEED [STRIDE [OFFSET]]");
  google::protobuf::SetLogHandler(nullptr);
  const qel::standin::Sample sample(QEL_SOURCE_DIR "/sample");
  const auto wanted = std::stoull(argv[1]);
  const auto first = std::stoull(argv[2]);
  const auto stride = argc > 3 ? std::stoull(argv[3]) : 1;
  const auto offset = argc > 4 ? std::stoull(argv[4]) : 0;
  const auto seeds = (wanted + qel::fuzz::kStepsPerSeed - 1) / qel::fuzz::kStepsPerSeed;
  qel::standin::PageNames reached;
  std::uint64_t steps = 0;
  for (auto nth = offset; nth < seeds; nth += stride, steps += qel::fuzz::kStepsPerSeed) {
    reached.merge(qel::fuzz::playMonkey(sample, first + nth));
  }
  fmt::print("{} steps on {} pages, no fault\n", steps, reached.size());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
