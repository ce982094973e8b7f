/* Counts the heap allocations the main thread makes per rendered frame, split by who asked: the
 * game's own code, the text libraries it calls (HarfBuzz, FriBidi, FreeType), the GL driver, SDL,
 * or another library. Loaded with LD_PRELOAD by
 * scripts/frame_allocations.sh; a frame ends at each SDL_GL_SwapWindow. Only frames
 * [FRAME_ALLOCS_FROM, FRAME_ALLOCS_TO) are counted (defaults 600 and 1200), so start-up and
 * scene building stay out. The report goes to stderr when the last counted frame ends.
 *
 * An allocation belongs to the first caller on its stack outside the C and C++ runtimes (so
 * operator new is charged to whoever called it). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

enum Owner { Game, Text, Driver, Sdl, Other, OwnerCount };
static const char* const kOwnerNames[OwnerCount] = {"game", "text", "driver", "SDL", "other"};

static long gFrame, gFrom = 600, gTo = 1200;
static int gTrace;  /* FRAME_ALLOCS_TRACE=1: each allocation of the game's own, with its frame */
static long gCount[OwnerCount];
static unsigned long long gBytes[OwnerCount];
static __thread int tBusy;  /* inside our own bookkeeping: do not count */
static pid_t gMainThread;

/* Owner per return address, so dladdr runs once per call site. */
#define CACHE_SIZE 8192
static struct { uintptr_t address, offset; int owner; } gCache[CACHE_SIZE];

/* Call sites by owner and the game's frame nearest the allocation (for the driver: the game
 * function that called into GL), as offsets into the executable for addr2line. */
#define SITES 256
static struct { uintptr_t offset, callers[2]; int owner; long count; } gSites[SITES];

/* The driver's allocations by the driver's own frame nearest the runtime (an offset into its
 * library, which has no symbols here) and size: what a scene bin block, a vertex buffer or a
 * transfer looks like tells them apart. */
static struct { uintptr_t offset, game; size_t size; long count; char object[24]; } gDriverSites[SITES];

static int EndsWith(const char* s, const char* tail) {
    size_t a = strlen(s), b = strlen(tail);
    return a >= b && strcmp(s + a - b, tail) == 0;
}

/* -1: a runtime frame to look past. */
static int OwnerOfObject(const char* path) {
    const char* base = strrchr(path, '/');
    base = base ? base + 1 : path;
    if (!strncmp(base, "libc.so", 7) || !strncmp(base, "libstdc++", 9) || !strncmp(base, "libgcc_s", 8) ||
        !strncmp(base, "ld-linux", 8) || strstr(base, "frame_allocations"))
        return -1;
    if (!strncmp(base, "libSDL2", 7)) return Sdl;
    if (!strncmp(base, "libharfbuzz", 11) || !strncmp(base, "libfribidi", 10) || !strncmp(base, "libfreetype", 11))
        return Text;
    if (strstr(base, "dri") || strstr(base, "gallium") || !strncmp(base, "libGL", 5) ||
        !strncmp(base, "libLLVM", 7) || !strncmp(base, "libglapi", 8) || !strncmp(base, "libEGL", 6) ||
        !strncmp(base, "libepoxy", 8) || !strncmp(base, "libX", 4) || !strncmp(base, "libxcb", 6) ||
        !strncmp(base, "libdrm", 6) || EndsWith(base, "_mesa.so.0"))
        return Driver;
    static char exe[4096];
    if (!exe[0]) {
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n > 0) exe[n] = 0;
    }
    /* The executable may be named as it was started (a relative path). */
    char resolved[4096];
    return strcmp(path, exe) == 0 || (realpath(path, resolved) && strcmp(resolved, exe) == 0) ? Game : Other;
}

static int OwnerOfAddress(uintptr_t address, uintptr_t* offset) {
    size_t slot = (address >> 2) % CACHE_SIZE;
    Dl_info info;
    if (gCache[slot].address != address) {
        if (!dladdr((void*)address, &info) || !info.dli_fname) return Other;
        gCache[slot].address = address;
        gCache[slot].offset = address - (uintptr_t)info.dli_fbase;
        gCache[slot].owner = OwnerOfObject(info.dli_fname);
    }
    *offset = gCache[slot].offset;
    return gCache[slot].owner;
}

/* callers: the next two game frames up the stack (0 where there are none), kept from the
 * site's first allocation so that a standard-library helper can be traced to its user. */
static void NoteSite(int owner, uintptr_t offset, const uintptr_t callers[2]) {
    for (int i = 0; i < SITES; ++i) {
        if ((gSites[i].offset == offset && gSites[i].owner == owner) || gSites[i].count == 0) {
            if (gSites[i].count == 0) {
                gSites[i].callers[0] = callers[0];
                gSites[i].callers[1] = callers[1];
            }
            gSites[i].offset = offset;
            gSites[i].owner = owner;
            ++gSites[i].count;
            return;
        }
    }
}

static void NoteDriverSite(uintptr_t address, size_t size, uintptr_t game) {
    Dl_info info;
    if (!dladdr((void*)address, &info) || !info.dli_fname) return;
    const uintptr_t offset = address - (uintptr_t)info.dli_fbase;
    for (int i = 0; i < SITES; ++i) {
        if ((gDriverSites[i].offset == offset && gDriverSites[i].size == size && gDriverSites[i].game == game) ||
            gDriverSites[i].count == 0) {
            if (gDriverSites[i].count == 0) {
                const char* base = strrchr(info.dli_fname, '/');
                snprintf(gDriverSites[i].object, sizeof gDriverSites[i].object, "%s", base ? base + 1 : info.dli_fname);
            }
            gDriverSites[i].offset = offset;
            gDriverSites[i].size = size;
            gDriverSites[i].game = game;
            ++gDriverSites[i].count;
            return;
        }
    }
}

static void Count(size_t size) {
    if (tBusy || gFrame < gFrom || gFrame >= gTo || syscall(SYS_gettid) != gMainThread) return;
    tBusy = 1;
    void* stack[24];
    int depth = backtrace(stack, 24);
    int owner = -1;
    uintptr_t driverFrame = 0, gameOffset = 0;
    for (int i = 1; i < depth; ++i) {
        uintptr_t offset = 0;
        int o = OwnerOfAddress((uintptr_t)stack[i], &offset);
        if (o < 0) continue;
        if (owner < 0) {
            owner = o;
            if (o == Driver) driverFrame = (uintptr_t)stack[i];
        }
        if (o == Game) {
            uintptr_t callers[2] = {0, 0};
            for (int j = i + 1, found = 0; j < depth && found < 2; ++j) {
                uintptr_t up = 0;
                if (OwnerOfAddress((uintptr_t)stack[j], &up) == Game) callers[found++] = up;
            }
            NoteSite(owner, offset, callers);
            gameOffset = offset;
            if (gTrace && (owner == Game || owner == Text))
                fprintf(stderr, "frame_allocations: frame %ld %s %zu bytes at game site 0x%lx 0x%lx 0x%lx\n", gFrame,
                        kOwnerNames[owner], size, (unsigned long)offset, (unsigned long)callers[0],
                        (unsigned long)callers[1]);
            break;
        }
    }
    if (driverFrame) NoteDriverSite(driverFrame, size, gameOffset);
    if (owner < 0) owner = Other;
    ++gCount[owner];
    gBytes[owner] += size;
    tBusy = 0;
}

static int BySiteCount(const void* a, const void* b) {
    long ca = ((const __typeof__(gSites[0])*)a)->count, cb = ((const __typeof__(gSites[0])*)b)->count;
    return ca < cb ? 1 : ca > cb ? -1 : 0;
}

static int ByDriverSiteCount(const void* a, const void* b) {
    long ca = ((const __typeof__(gDriverSites[0])*)a)->count, cb = ((const __typeof__(gDriverSites[0])*)b)->count;
    return ca < cb ? 1 : ca > cb ? -1 : 0;
}

static void Report(void) {
    long frames = (gFrame < gTo ? gFrame : gTo) - gFrom;
    if (frames <= 0) {
        fprintf(stderr, "frame_allocations: the run ended before frame %ld\n", gFrom);
        return;
    }
    long total = 0;
    for (int o = 0; o < OwnerCount; ++o) total += gCount[o];
    fprintf(stderr, "frame_allocations: frames %ld-%ld, main thread: %.1f allocations a frame\n", gFrom,
            gFrom + frames, (double)total / frames);
    for (int o = 0; o < OwnerCount; ++o)
        fprintf(stderr, "frame_allocations:   %-6s %8.1f a frame, %9.1f KB a frame\n", kOwnerNames[o],
                (double)gCount[o] / frames, (double)gBytes[o] / 1024.0 / frames);
    fprintf(stderr, "frame_allocations:   the game's own (game and text): %.1f a frame\n",
            (double)(gCount[Game] + gCount[Text]) / frames);
    qsort(gSites, SITES, sizeof gSites[0], BySiteCount);
    /* The twelve busiest sites, then every other one the game or its text libraries own. */
    for (int i = 0; i < SITES && gSites[i].count; ++i)
        if (i < 12 || gSites[i].owner == Game || gSites[i].owner == Text)
            fprintf(stderr, "frame_allocations:   %-6s %8.1f a frame (%5ld in all) at game site 0x%lx 0x%lx 0x%lx\n",
                    kOwnerNames[gSites[i].owner], (double)gSites[i].count / frames, gSites[i].count,
                    (unsigned long)gSites[i].offset, (unsigned long)gSites[i].callers[0],
                    (unsigned long)gSites[i].callers[1]);
    qsort(gDriverSites, SITES, sizeof gDriverSites[0], ByDriverSiteCount);
    for (int i = 0; i < SITES && gDriverSites[i].count * 2 >= frames; ++i)
        fprintf(stderr, "frame_allocations:   driver %8.1f a frame of %7zu bytes by %s+0x%lx at game site 0x%lx 0x0 0x0\n",
                (double)gDriverSites[i].count / frames, gDriverSites[i].size, gDriverSites[i].object,
                (unsigned long)gDriverSites[i].offset, (unsigned long)gDriverSites[i].game);
}

__attribute__((constructor)) static void Start(void) {
    gMainThread = (pid_t)syscall(SYS_gettid);
    if (getenv("FRAME_ALLOCS_FROM")) gFrom = atol(getenv("FRAME_ALLOCS_FROM"));
    if (getenv("FRAME_ALLOCS_TO")) gTo = atol(getenv("FRAME_ALLOCS_TO"));
    gTrace = getenv("FRAME_ALLOCS_TRACE") != NULL;
    void* prime[2];
    tBusy = 1;
    backtrace(prime, 2);  /* loads the unwinder now, not inside a counted allocation */
    tBusy = 0;
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) {
        tBusy = 1;
        real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        tBusy = 0;
    }
    real(window);
    if (++gFrame == gTo) Report();
}

__attribute__((destructor)) static void Finish(void) {
    if (gFrame < gTo) Report();
}

void* malloc(size_t size) {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
    Count(n * size);
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size) {
    Count(size);
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    Count(size);
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : 12; /* ENOMEM */
}
