// Sanitizer builds only: puts a library's dynamic TLS block 16 bytes past a page boundary, where
// clang 14's runtime, left to its defaults, takes the allocator's chunk header for a TLS header
// (see AsanDefaultOptions.cpp), then exits. The leak check at exit must neither crash nor report
// the heap block that only the TLS block points to. Run with no quarantine, so that the dynamic
// linker's malloc gets back the chunk freed just before.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) return std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]), 2;
    void* library = dlopen(argv[1], RTLD_NOW);
    auto touch = library ? reinterpret_cast<void* (*)()>(dlsym(library, "TouchSlot")) : nullptr;
    if (!touch) return std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror()), 2;

    static void* kept[8192];  // a static array: growing a vector would take chunks of the same size
    void* pageStart = nullptr;
    for (void*& chunk : kept) {
        chunk = std::malloc(24);  // the size of the TLS block, so the same size class
        if (reinterpret_cast<std::uintptr_t>(chunk) % 4096 == 16) {
            pageStart = chunk;
            break;
        }
    }
    std::free(pageStart);
    void* block = touch();
    if (!pageStart || block != pageStart)
        return std::fprintf(stderr, "the TLS block is at %p, not at a page start + 16 (%p)\n", block, pageStart), 2;
    std::printf("TLS block at %p; the leak check at exit follows\n", block);
    return 0;
}
