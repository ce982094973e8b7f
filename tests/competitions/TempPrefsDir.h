// A preference store in a fresh temporary directory, removed again with the fixture: tests never
// touch a player's own data.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/prefs/PlayerPrefs.h"

class TempPrefsDir {
public:
    TempPrefsDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorvalo-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
        dir_ = pattern;
        engine::PlayerPrefs::Open(dir_);
    }
    ~TempPrefsDir() {
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TempPrefsDir(const TempPrefsDir&) = delete;
    TempPrefsDir& operator=(const TempPrefsDir&) = delete;

    // As a restart does: forget everything in memory, then read the file back.
    void Reopen() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir_);
    }
    const std::string& Path() const { return dir_; }

private:
    std::string dir_;
};
