// What the libFuzzer targets share.
#pragma once

#include <cstdlib>

#include <fmt/core.h>
#include <google/protobuf/stubs/logging.h>

#include "qel/standin/driver/driver.h"
#include "qel/standin/services/sample.h"

namespace qel::fuzz {

inline const standin::Sample& fuzzSample() {
  google::protobuf::SetLogHandler(nullptr);
  static const standin::Sample sample(QEL_SOURCE_DIR "/sample");
  return sample;
}

/// The layer contains its exceptions; to the fuzzer each is a crash.
inline void abortOnFault(standin::Driver& driver) {
  for (const auto& complaint : driver.complaints()) {
    if (!complaint.starts_with("fault")) continue;
    fmt::print(stderr, "{}\n", complaint);
    std::abort();
  }
}

}  // namespace qel::fuzz
