// A preference store in a fresh temporary directory, removed again with the fixture: tests never
// touch a player's own data.
#pragma once
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "support/ScratchDir.h"

class TempPrefsDir {
public:
    TempPrefsDir() { engine::PlayerPrefs::Open(dir_.Path()); }
    ~TempPrefsDir() { engine::PlayerPrefs::Close(); }
    TempPrefsDir(const TempPrefsDir&) = delete;
    TempPrefsDir& operator=(const TempPrefsDir&) = delete;

    // As a restart does: forget everything in memory, then read the file back.
    void Reopen() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir_.Path());
    }
    const std::string& Path() const { return dir_.Path(); }

private:
    ScratchDir dir_;
};
