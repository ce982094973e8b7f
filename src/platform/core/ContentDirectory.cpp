// Content folder lookup.
#include "platform/core/ContentDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

// Returns the first candidate that is an existing directory, in the order they are pushed; an
// override is final, so one that is no directory gives an empty string and the others are not
// tried.
std::string ContentDirectory::Find(const std::string& overrideDir) {
    std::vector<fs::path> candidates;
    if (!overrideDir.empty()) return fs::is_directory(overrideDir) ? overrideDir : std::string();
    if (const char* env = std::getenv("DORVALO_CONTENT_DIR"); env && *env) candidates.emplace_back(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the two paths relative to the executable are left out and the
    // search goes on.
    if (!ec) {
        fs::path dir = exe.parent_path();
        candidates.push_back(dir / ".." / DORVALO_INSTALL_DATADIR / "dorvalo" / "content");
        candidates.push_back(dir / "content");
    }
    candidates.emplace_back(DORVALO_SOURCE_CONTENT_DIR);
    for (const fs::path& c : candidates)
        if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec).string();
    return {};
}

}  // namespace engine
