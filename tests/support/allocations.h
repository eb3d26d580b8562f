// Counts heap allocations.
#pragma once

#include <cstddef>

namespace qel {

/// How often this process has allocated so far.
std::size_t allocationCount();

template <class Work>
std::size_t allocationsDuring(Work&& work) {
  const std::size_t before = allocationCount();
  work();
  return allocationCount() - before;
}

}  // namespace qel
