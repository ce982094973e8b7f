// Preference store: values in memory, changes tracked per key, written by PrefsFile on Save.
#include "platform/prefs/PlayerPrefs.h"

#include <memory>

#include "platform/core/Debug.h"
#include "platform/prefs/PrefsFile.h"

namespace engine {
namespace {
struct Store {
    std::unique_ptr<PrefsFile> file;  // null while in memory only
    PrefsMap values;
    PrefsKeySet changed;  // keys set or deleted since the last successful save
    bool wipe = false;    // DeleteAll since the last successful save
};
Store g_store;

void Assign(const std::string& key, PrefsValue value) {
    auto [slot, inserted] = g_store.values.try_emplace(key, value);
    if (!inserted) {
        if (slot->second == value) return;
        slot->second = std::move(value);
    }
    g_store.changed.insert(key);
}

// The stored value, or the default when the key is absent or holds the other kind.
template <class T>
T Read(const std::string& key, const T& defaultValue) {
    const auto found = g_store.values.find(key);
    if (found == g_store.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

std::unique_ptr<PrefsFile> OpenFile(const std::string& path, bool replaceDamaged);

// The old file is kept for inspection; the player continues on defaults in a new store.
std::unique_ptr<PrefsFile> ReplaceDamaged(const std::string& path, const std::string& problem) {
    std::string error;
    const std::string aside = PrefsFile::MoveAside(path, error);
    if (aside.empty()) {
        Debug::LogError("The preference store " + path + " is damaged (" + problem + ") and could not be moved aside (" +
                        error + "); settings are kept in memory only this run");
        return nullptr;
    }
    Debug::LogError("The preference store " + path + " was damaged (" + problem + "); moved it to " + aside +
                    " and started on default settings");
    return OpenFile(path, false);
}

// Loads the file into memory; null (after one log line) when the store stays in memory only.
std::unique_ptr<PrefsFile> OpenFile(const std::string& path, bool replaceDamaged) {
    auto file = std::make_unique<PrefsFile>(path);
    const PrefsFile::OpenResult result = file->Open(g_store.values);
    if (result == PrefsFile::OpenResult::Ready) return file;
    const std::string problem = file->Problem();
    file.reset();  // the connection must be closed before the file is renamed
    g_store.values.clear();
    if (result == PrefsFile::OpenResult::Damaged && replaceDamaged) return ReplaceDamaged(path, problem);
    Debug::LogError("Cannot open the preference store " + path + " (" + problem +
                    "); settings are kept in memory only this run");
    return nullptr;
}
}  // namespace

void PlayerPrefs::Open(const std::string& dataDir) {
    Close();
    if (dataDir.empty()) {
        Debug::LogError("PlayerPrefs::Open needs a data directory; settings are kept in memory only this run");
        return;
    }
    g_store.file = OpenFile(dataDir + "/prefs.sqlite", true);
}

void PlayerPrefs::Close() { g_store = Store{}; }

std::string PlayerPrefs::FilePath() { return g_store.file ? g_store.file->Path() : std::string(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read(key, defaultValue); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Assign(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Assign(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return g_store.values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (g_store.values.erase(key) != 0) g_store.changed.insert(key);
}

void PlayerPrefs::DeleteAll() {
    g_store.values.clear();
    g_store.changed.clear();
    g_store.wipe = true;
}

bool PlayerPrefs::Save() {
    if (!g_store.file || (g_store.changed.empty() && !g_store.wipe)) return true;
    if (!g_store.file->Write(g_store.values, g_store.changed, g_store.wipe)) {
        Debug::LogError("Could not save preferences to " + g_store.file->Path() + " (" + g_store.file->Problem() +
                        "); the changes are kept for the next save");
        return false;
    }
    g_store.changed.clear();
    g_store.wipe = false;
    return true;
}

}  // namespace engine

