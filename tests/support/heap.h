// The bytes that the heap holds.
#pragma once

#include <cstddef>

#include <malloc.h>

// Null without AddressSanitizer, which keeps a heap of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace qel {

/// The bytes that the heap has handed out and not had back, whoever asked for them: protobuf and pugixml as well as
/// qel. Malloc's count of its chunks is a little larger than what was asked for; AddressSanitizer's is not.
inline double heapInUse() {
  if (__sanitizer_get_current_allocated_bytes != nullptr) {
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
  }
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

}  // namespace qel
