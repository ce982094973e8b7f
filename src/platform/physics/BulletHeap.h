// Bullet's heap: blocks of a few sizes kept on free lists, so that the broadphase and the
// queries, which take and give back small blocks every frame, reach the system allocator only
// while the world grows. Internal to the physics module; single-threaded like the game.
#pragma once
#include <cstddef>

namespace engine::bullet {

class BulletHeap {
public:
    // Routes Bullet's allocations here; call before Bullet allocates anything. Idempotent.
    static void Install();
    // Blocks taken from the system allocator so far (for tests and benchmarks).
    static size_t SystemAllocations() { return systemAllocations_; }

private:
    static void* Allocate(size_t size);
    static void Free(void* block);
    static inline size_t systemAllocations_ = 0;
};

}  // namespace engine::bullet
