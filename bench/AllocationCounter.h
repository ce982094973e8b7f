// Counts heap allocations (operator new) while a measured stretch of code runs; the benchmark
// binary replaces operator new for this, and runs plain malloc otherwise.
#pragma once
#include <atomic>

inline std::atomic<bool> gCounting{false};
inline std::atomic<long> gAllocations{0};

// The allocations made by fn().
template <class Fn>
long CountAllocations(Fn&& fn) {
    gAllocations = 0;
    gCounting = true;
    fn();
    gCounting = false;
    return gAllocations;
}
