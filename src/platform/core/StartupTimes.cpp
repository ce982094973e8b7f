// Phase lines on stderr, timed from the process's start on the monotonic clock.
#include "platform/core/StartupTimes.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace engine {

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The process's start on the same clock, from /proc (field 22, in clock ticks since boot,
// and CLOCK_MONOTONIC also counts from boot on Linux); the first mark when /proc says nothing.
double ProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return Now();
    unsigned long long ticks = 0;
    if (std::sscanf(text.c_str() + close + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &ticks) != 1)
        return Now();
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

struct Clock {
    double start = ProcessStart();
    double last = start;
    std::set<std::string, std::less<>> once;
};

Clock& clock() {
    static Clock c;
    return c;
}

}  // namespace

bool StartupTimes::Enabled() {
    static const bool on = [] {
        const char* value = std::getenv("DORVALO_START_TIMES");
        return value && *value && std::string_view(value) != "0";
    }();
    return on;
}

void StartupTimes::Mark(std::string_view phase) {
    if (!Enabled()) return;
    Clock& c = clock();
    const double now = Now();
    // The monotonic stamp lets a timing script measure from its own launch of the process.
    std::fprintf(stderr, "start: %-28.*s %8.1f ms  (+%.1f)  @%.6f\n", int(phase.size()), phase.data(),
                 1e3 * (now - c.start), 1e3 * (now - c.last), now);
    c.last = now;
}

void StartupTimes::MarkOnce(std::string_view phase) {
    if (!Enabled()) return;
    if (!clock().once.emplace(phase).second) return;
    Mark(phase);
}

}  // namespace engine
