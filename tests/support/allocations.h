// Counts heap allocations, and the bytes that they hold.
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

/// The bytes that this process's allocations hold now: by `new`, or by any allocation under AddressSanitizer.
std::size_t bytesAllocated();
/// The most that they have held since the last restart, which starts from what they hold now.
std::size_t mostBytesAllocated();
void restartMostBytesAllocated();

}  // namespace qel
