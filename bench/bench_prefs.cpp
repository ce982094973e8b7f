// Cost of one preference save: 120 keys, all changed, in a temporary data directory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr int kKeys = 120;

// Only Save runs on the clock. The early return is allowed because SkipWithError has already
// marked the run as skipped.
void BM_PrefsSave120ChangedKeys(benchmark::State& state) {
    BenchPrefs prefs;
    if (!prefs.Ready()) {
        state.SkipWithError("no temporary directory for the preference file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Key" + std::to_string(i));
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round writes a number the previous round did not, so all 120 keys differ again
        // before every Save, not just the first.
        ++generation;
        for (const std::string& key : keys) engine::PlayerPrefs::SetInt(key, generation);
        state.ResumeTiming();
        if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PrefsSave120ChangedKeys)->Unit(benchmark::kMicrosecond);
}  // namespace
