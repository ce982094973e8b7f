// The replaced global operator new and delete (left out under ThreadSanitizer). The first allocation of a counting spell keeps
// its call stack (backtrace writes into a fixed buffer, so taking it allocates nothing).
#include "support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_THREAD__)
#define DORVALO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DORVALO_THREAD_SANITIZER 1
#endif
#endif

namespace test_support {
namespace {

bool counting = false;
size_t count = 0;
void* firstStack[32];
int firstDepth = 0;

#ifndef DORVALO_THREAD_SANITIZER
void Note() {
    if (!counting) return;
    if (count++ == 0) {
        counting = false;  // backtrace itself must not be counted
        firstDepth = backtrace(firstStack, 32);
        counting = true;
    }
}

void* Allocate(size_t size) {
    Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    Note();
    const size_t align = size_t(alignment);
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
    firstDepth = 0;
    counting = true;
}
void AllocationCounter::Stop() { counting = false; }
size_t AllocationCounter::Count() { return count; }
void AllocationCounter::PrintFirst() {
    if (firstDepth > 0) backtrace_symbols_fd(firstStack, firstDepth, STDERR_FILENO);
}

}  // namespace test_support

#ifndef DORVALO_THREAD_SANITIZER
void* operator new(size_t size) { return test_support::Allocate(size); }
void* operator new[](size_t size) { return test_support::Allocate(size); }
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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
#endif
