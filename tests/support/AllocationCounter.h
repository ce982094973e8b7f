// Counts the heap allocations made through operator new while counting is on. The test binary
// replaces the global operator new for this; nothing in the game does. Under ThreadSanitizer,
// whose runtime has its own operator new, nothing is replaced and nothing is counted.
#pragma once
#include <cstddef>

namespace test_support {

class AllocationCounter {
public:
    static bool available();  // false: the count stays 0 whatever is allocated
    static void Start();  // resets the count and starts counting
    static void Stop();
    static size_t Count();
    // Writes the call stack of the first allocation counted since Start to stderr (nothing if none).
    static void PrintFirst();
};

}  // namespace test_support
