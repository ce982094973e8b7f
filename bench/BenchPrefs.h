// A preference store in a fresh temporary directory for the length of one benchmark, removed
// afterwards: benchmarks never touch a player's data.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/prefs/PlayerPrefs.h"

class BenchPrefs {
public:
    BenchPrefs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorvalo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        engine::PlayerPrefs::Open(dir_);
    }
    ~BenchPrefs() {
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    BenchPrefs(const BenchPrefs&) = delete;
    BenchPrefs& operator=(const BenchPrefs&) = delete;

    // False when no directory could be made: the store then runs in memory and saves nothing.
    bool Ready() const { return !dir_.empty(); }

private:
    std::string dir_;
};
