// Cost of one preference save: 120 keys, all changed, in a temporary data directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr int kKeys = 120;

void BM_PrefsSave120ChangedKeys(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "dorvalo-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    engine::PlayerPrefs::Open(dir);
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Key" + std::to_string(i));
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++generation;
        for (const std::string& key : keys) engine::PlayerPrefs::SetInt(key, generation);
        state.ResumeTiming();
        if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_PrefsSave120ChangedKeys)->Unit(benchmark::kMicrosecond);
}  // namespace
