// monkey_main STEPS FIRST_SEED [STRIDE]: plays one seed after another until the steps are taken.
#include <cstdlib>
#include <string>

#include <fmt/core.h>
#include <google/protobuf/stubs/logging.h>

#include "tests/fuzz/monkey.h"

int main(int argc, char** argv) try {
  if (argc < 3) throw std::invalid_argument("usage: monkey_main STEPS FIRST_SEED [STRIDE]");
  google::protobuf::SetLogHandler(nullptr);
  const qel::standin::Sample sample(QEL_SOURCE_DIR "/sample");
  const auto wanted = std::stoull(argv[1]);
  const auto stride = argc > 3 ? std::stoull(argv[3]) : 1;
  qel::standin::PageNames reached;
  std::uint64_t steps = 0;
  for (auto seed = std::stoull(argv[2]); steps < wanted; seed += stride, steps += qel::fuzz::kStepsPerSeed) {
    reached.merge(qel::fuzz::playMonkey(sample, seed));
  }
  fmt::print("{} steps on {} pages, no fault\n", steps, reached.size());
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
