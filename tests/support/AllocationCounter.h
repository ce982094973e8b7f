// Counts the heap allocations the counting thread makes while counting is on. The test binary
// replaces the global operator new for this, and malloc and its kin outside sanitizer builds;
// nothing in the game does. Under ThreadSanitizer, whose runtime has its own operator new,
// nothing is replaced and nothing is counted.
#pragma once
#include <cstddef>

namespace test_support {

class AllocationCounter {
public:
    static bool available();  // false: the count stays 0 whatever is allocated
    static void Start();  // resets the count and starts counting
    static void Stop();
    static size_t Count();
    // Writes the call stacks of the first allocations counted since Start to stderr (up to 24;
    // nothing if none).
    static void PrintFirst(size_t allocations = 1);
};

}  // namespace test_support
