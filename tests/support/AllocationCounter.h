// Counts the heap allocations made through operator new while counting is on. The test binary
// replaces the global operator new for this; nothing in the game does.
#pragma once
#include <cstddef>

namespace test_support {

class AllocationCounter {
public:
    static void Start();  // resets the count and starts counting
    static void Stop();
    static size_t Count();
    // Writes the call stack of the first allocation counted since Start to stderr (nothing if none).
    static void PrintFirst();
};

}  // namespace test_support
