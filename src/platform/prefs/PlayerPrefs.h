// Persistent key-value preference store on SQLite in the data directory.
// Values live in memory; Save() writes them all in one transaction.
#pragma once
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Opens (or creates) "prefs.sqlite" in dataDir and loads every key. A damaged or unreadable
    // file is renamed aside (never deleted) and the store starts empty, with one log line.
    static void Open(const std::string& dataDir);
    static void Close();  // saves nothing; forget everything in memory

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every changed key in one transaction: a crash keeps the old or the new values.
    static void Save();
};

}  // namespace engine
