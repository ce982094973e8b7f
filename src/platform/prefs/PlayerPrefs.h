// Persistent key-value preference store on SQLite in the data directory.
// Values live in memory; Save() writes them all in one transaction.
#pragma once
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Opens (or creates) "prefs.sqlite" in dataDir and loads every key. A damaged or foreign
    // file is renamed aside together with its log files, exactly as found (never deleted), and
    // the store starts empty, with one log line. A symbolic link in the store's place is never
    // followed: the store then stays in memory, with one log line.
    // Whatever was set before Open is forgotten. Until Open (or after Close, or when the file
    // cannot be opened) the store works in memory only and Save() writes nothing.
    static void Open(const std::string& dataDir);
    static void Close();  // saves nothing; forget everything in memory
    // The file in use, or "" while the store is in memory only.
    static std::string FilePath();

    // A key holds an int or a string; setting the other kind replaces it. Reading a key that is
    // absent or of the other kind gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every changed key in one transaction: a crash keeps the old or the new values.
    // Returns false (and logs why) when the write failed; the changes stay pending for the next Save.
    static bool Save();
};

}  // namespace engine
