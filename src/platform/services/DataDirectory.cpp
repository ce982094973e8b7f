// Data directory choice and creation.
#include "platform/services/DataDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
// Picks the directory for player data from an override and the environment, then creates it on
// request. Resolve only builds a path and touches no disk; its empty result is turned into a
// message by Create. Unset and empty variables look the same to it, because Lookup gives an empty
// string for both.
std::string Lookup(const DataDirectory::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

DataDirectory::Environment DataDirectory::SystemEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string DataDirectory::Resolve(const std::string& overrideDir, const Environment& environment) {
    if (!overrideDir.empty()) return overrideDir;
    const std::string own = Lookup(environment, "DORVALO_DATA_DIR");
    if (!own.empty()) return own;
    const std::string xdg = Lookup(environment, "XDG_DATA_HOME");
    // A relative value such as "data" is skipped, and the search goes on to HOME.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/dorvalo";
    const std::string home = Lookup(environment, "HOME");
    if (!home.empty()) return home + "/.local/share/dorvalo";
    return "";
}

bool DataDirectory::Create(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        error = "no data directory: set HOME, XDG_DATA_HOME or DORVALO_DATA_DIR, or pass --data-dir DIR";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An existing directory is not an error to create_directories, so the error code is tested
    // rather than its return value.
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    error = "cannot create the data directory " + dir + ": " + (ec ? ec.message() : "a file of that name is in the way");
    return false;
}

}  // namespace engine
