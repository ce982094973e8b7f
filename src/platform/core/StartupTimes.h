// Where the wait before the first frame goes: with DORVALO_START_TIMES set, each phase of the
// start is logged to stderr with its time since the process began. Silent otherwise.
#pragma once
#include <string_view>

namespace engine {

class StartupTimes {
public:
    static void Mark(std::string_view phase);
    // Marks `phase` once per run; later calls do nothing (the first presented frame).
    static void MarkOnce(std::string_view phase);
    static bool Enabled();
};

}  // namespace engine
