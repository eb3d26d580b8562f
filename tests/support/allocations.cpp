#include "tests/support/allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> allocations;
std::atomic<std::size_t> bytesHeld;  ///< By what was allocated through here and not freed.
std::atomic<std::size_t> mostBytesHeld;

void held(std::size_t bytes) {
  const std::size_t now = bytesHeld += bytes;
  std::size_t most = mostBytesHeld;
  while (now > most && !mostBytesHeld.compare_exchange_weak(most, now)) {
  }
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QEL_ADDRESS_SANITIZER
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(QEL_ADDRESS_SANITIZER)

// The sanitizer keeps its own allocator, with all its checks, and calls this hook.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) {
  ++allocations;
  held(size);
}
extern "C" void __sanitizer_free_hook(const volatile void* memory) {
  if (memory) bytesHeld -= __sanitizer_get_allocated_size(memory);
}

#else

namespace {

/// What malloc counts of a chunk: what it hands out, and its header.
std::size_t chunkOf(void* memory) { return malloc_usable_size(memory) + sizeof(std::size_t); }

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    held(chunkOf(memory));
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  if (memory) bytesHeld -= chunkOf(memory);
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

#endif

std::size_t qel::allocationCount() { return allocations; }

std::size_t qel::bytesAllocated() { return bytesHeld; }

void qel::restartMostBytesAllocated() { mostBytesHeld = bytesHeld.load(); }

std::size_t qel::mostBytesAllocated() { return mostBytesHeld; }
