// The replaced global operator new and delete (left out under ThreadSanitizer), and (outside
// sanitizer builds, whose runtime owns them) malloc, calloc, realloc and the aligned forms, so C
// libraries such as FriBidi and HarfBuzz are counted too. Only the thread that started counting is counted. The first
// allocation of a counting spell keeps its call stack (backtrace writes into a fixed buffer, so
// taking it allocates nothing).
#include "support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>

#if defined(__SANITIZE_THREAD__)
#define DORVALO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
// Clang answers through __has_feature, GCC through __SANITIZE_THREAD__. The inner test stands on
// its own line because a preprocessor without __has_feature could not parse the call.
#define DORVALO_THREAD_SANITIZER 1
#endif
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define DORVALO_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DORVALO_THREAD_SANITIZER)
#define DORVALO_SANITIZED_HEAP 1
#endif

#ifndef DORVALO_SANITIZED_HEAP
extern "C" {
// glibc's own entry points. The replacements at the end of the file forward to these, since
// calling malloc from within malloc would recurse forever.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}
#endif

namespace test_support {
namespace {

#ifdef DORVALO_SANITIZED_HEAP
constexpr bool kCountsMalloc = false;
#else
// When malloc is replaced, operator new must not call Note as well, or one new would count twice:
// once here and once in the malloc it calls.
constexpr bool kCountsMalloc = true;
#endif

// Per thread, so allocations of other threads pass Note untouched. The counters below are shared
// and unlocked, so only one thread may count at a time.
thread_local bool counting = false;
size_t count = 0;
constexpr size_t kKeptStacks = 24;
void* stacks[kKeptStacks][32];
// A depth of 0 marks a slot without a stack; PrintFirst stops at the first one.
int depths[kKeptStacks] = {};

#ifndef DORVALO_THREAD_SANITIZER
void Note() {
    if (!counting) return;
    // The count goes on rising after the slots are full: the 24th allocation has index 23 and
    // keeps its stack, the 25th has index 24 and is only counted.
    if (const size_t index = count++; index < kKeptStacks) {
        counting = false;  // backtrace itself must not be counted
        depths[index] = backtrace(stacks[index], 32);
        counting = true;
    }
}

void* Allocate(size_t size) {
    if (!kCountsMalloc) Note();  // else counted by malloc itself
    // malloc(0) may return null, which would be taken for exhaustion here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    if (!kCountsMalloc) Note();
    const size_t align = size_t(alignment);
    // aligned_alloc expects a multiple of the alignment, so the size is rounded up: 20 bytes at
    // alignment 16 give 35 / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
#endif

}  // namespace

bool AllocationCounter::available() {
#ifdef DORVALO_THREAD_SANITIZER
    return false;
#else
    return true;
#endif
}

void AllocationCounter::Start() {
    static bool primed = false;
    if (!primed) {  // the first backtrace loads the unwinder, which allocates
        void* frames[2];
        backtrace(frames, 2);
        primed = true;
    }
    count = 0;
    // Old frames stay in the stacks array; zeroing the depths is enough to hide them.
    std::fill(std::begin(depths), std::end(depths), 0);
    counting = true;
}
// Clears the flag of the calling thread only, so it must run on the thread that called Start. The
// count and stacks stay readable until the next Start.
void AllocationCounter::Stop() { counting = false; }
size_t AllocationCounter::Count() { return count; }
void AllocationCounter::PrintFirst(size_t allocations) {
    // Asking for 5 after 2 counted allocations prints stacks 0 and 1 and ends at depths[2], which
    // is 0.
    for (size_t i = 0; i < std::min(allocations, kKeptStacks) && depths[i] > 0; ++i) {
        if (i > 0 && write(STDERR_FILENO, "--\n", 3) < 0) return;
        // Writes straight to the descriptor without calling malloc, so printing does not change
        // the count.
        backtrace_symbols_fd(stacks[i], depths[i], STDERR_FILENO);
    }
}

}  // namespace test_support

#ifndef DORVALO_THREAD_SANITIZER
void* operator new(size_t size) { return test_support::Allocate(size); }
void* operator new[](size_t size) { return test_support::Allocate(size); }
// Allocate reports failure by throwing, while this form must return null, hence the catch.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return test_support::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(size_t size, std::align_val_t a) { return test_support::AllocateAligned(size, a); }
void* operator new[](size_t size, std::align_val_t a) { return test_support::AllocateAligned(size, a); }
// Both malloc and aligned_alloc blocks may go to free, so the sized and aligned forms below can
// ignore their extra arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
#endif

#ifndef DORVALO_SANITIZED_HEAP
extern "C" {
void* malloc(size_t size) {
    test_support::Note();
    return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
    test_support::Note();
    return __libc_calloc(n, size);
}
// Counts one allocation per call, even if the block is resized in place.
void* realloc(void* p, size_t size) {
    test_support::Note();
    return __libc_realloc(p, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    test_support::Note();
    return __libc_memalign(alignment, size);
}
void* memalign(size_t alignment, size_t size) {
    test_support::Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    test_support::Note();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : 12;  // ENOMEM
}
}
#endif
