// Size classes of 32 bytes to 8 KiB in powers of two; each block carries its class in a header
// that keeps Bullet's 16-byte alignment. Larger blocks go straight to the system allocator.
// Freed blocks are kept for reuse, never returned: the world's peak is small and reached early.
#include "platform/physics/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>

namespace engine::bullet {
namespace {

constexpr size_t kHeader = 16;
constexpr int kClasses = 9;  // 32 << 0 .. 32 << 8 = 8 KiB, header included
constexpr uint32_t kLarge = 0xffffffffu;
// Blocks of each class made up front: a watched match's peak with room to spare (classes 2 and 5,
// 128 and 1024 bytes, hold the contact and pair-cache blocks that grow in play).
constexpr int kStock[kClasses] = {128, 128, 256, 128, 128, 64, 16, 16, 16};

struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* freeLists[kClasses] = {};

int ClassOf(size_t total) {
    size_t capacity = 32;
    for (int c = 0; c < kClasses; ++c, capacity <<= 1)
        if (total <= capacity) return c;
    return -1;
}

}  // namespace

void BulletHeap::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    btAlignedAllocSetCustom(&BulletHeap::Allocate, &BulletHeap::Free);
    // Stocked up front (about 430 KiB), so that a new peak of contacts or queries in the middle
    // of a match still finds blocks waiting.
    for (int c = 0; c < kClasses; ++c) {
        const size_t size = (size_t(32) << c) - kHeader;
        for (int i = 0; i < kStock[c]; ++i) {
            auto* block = static_cast<FreeBlock*>(std::malloc(size + kHeader));
            if (!block) return;
            block->next = freeLists[c];
            freeLists[c] = block;
        }
    }
}

void* BulletHeap::Allocate(size_t size) {
    const size_t total = size + kHeader;
    const int c = ClassOf(total);
    unsigned char* block = nullptr;
    if (c >= 0 && freeLists[c]) {
        block = reinterpret_cast<unsigned char*>(freeLists[c]);
        freeLists[c] = freeLists[c]->next;
    } else {
        block = static_cast<unsigned char*>(std::malloc(c >= 0 ? size_t(32) << c : total));
        if (!block) return nullptr;
        ++systemAllocations_;
    }
    *reinterpret_cast<uint32_t*>(block) = c >= 0 ? uint32_t(c) : kLarge;
    return block + kHeader;
}

void BulletHeap::Free(void* pointer) {
    if (!pointer) return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    const uint32_t c = *reinterpret_cast<uint32_t*>(block);
    if (c == kLarge) {
        std::free(block);
        return;
    }
    auto* node = reinterpret_cast<FreeBlock*>(block);
    node->next = freeLists[c];
    freeLists[c] = node;
}

}  // namespace engine::bullet
