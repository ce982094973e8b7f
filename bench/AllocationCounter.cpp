// The counting operator new of the benchmark binary.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// Replaces global new and delete with malloc and free, tallying each allocation made while
// gCounting is set.
void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhaustion here.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
