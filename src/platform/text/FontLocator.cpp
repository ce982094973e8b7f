// Font discovery: a recursive search by file name, so Debian's truetype/<family>/ layout and a flat
// override directory both work.
#include "platform/text/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Debug.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Turns a list of directories into the four font paths. Locate walks the directories in order
// through SearchDir, which fills the slots still empty, and stops once AllFound holds. The slots
// left empty then become the error text. One table drives the search, the completeness test and
// the messages, with a member pointer tying each file name to its FontFiles field.
struct WantedFont {
    const char* fileName;
    const char* debianPackage;
    std::string FontFiles::*slot;
};

// The order here is the order of the error messages. A new font needs a field in FontFiles and a
// row here.
const WantedFont kWanted[] = {
    {"DejaVuSans.ttf", "fonts-dejavu-core", &FontFiles::latin},
    {"DejaVuSans-Bold.ttf", "fonts-dejavu-core", &FontFiles::latinBold},
    {"NotoSansArabic-Regular.ttf", "fonts-noto-core", &FontFiles::arabic},
    {"NotoSansArabic-Bold.ttf", "fonts-noto-core", &FontFiles::arabicBold},
};

// An unset variable and an empty one look the same to callers.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool AllFound(const FontFiles& files) {
    for (const WantedFont& wanted : kWanted) {
        if ((files.*wanted.slot).empty()) return false;
    }
    return true;
}

// Fills each still-empty slot whose file lies in dir or below it; one walk per directory.
void SearchDir(const std::string& dir, FontFiles& files) {
    // The error_code overloads keep file system trouble from throwing; a directory that does not
    // exist is simply passed over.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    // A failed increment sets ec and ends this directory's walk, but slots filled so far are kept.
    for (const fs::recursive_directory_iterator end; !ec && it != end && !AllFound(files); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const WantedFont& wanted : kWanted) {
            std::string& slot = files.*wanted.slot;
            std::error_code fileError;  // a dangling link is skipped, the walk goes on
            // The slot test keeps the first match. The name must match exactly, and comparing it
            // first spares a file check on other entries. Links to regular files count.
            if (slot.empty() && name == wanted.fileName && it->is_regular_file(fileError)) slot = it->path().string();
        }
    }
}

std::string JoinDirs(const std::vector<std::string>& dirs) {
    std::string joined;
    for (const std::string& dir : dirs) joined += (joined.empty() ? "" : ", ") + dir;
    return joined.empty() ? std::string("(no directories)") : joined;
}

}  // namespace

std::vector<std::string> FontLocator::DefaultSearchDirs() {
    std::vector<std::string> dirs;
    const std::string overrideDir = EnvOrEmpty("DORVALO_FONT_DIR");
    if (!overrideDir.empty()) {
        std::error_code ec;
        if (fs::is_directory(overrideDir, ec)) {
            dirs.push_back(overrideDir);
        } else {
            Debug::LogError("DORVALO_FONT_DIR is not a directory: " + overrideDir +
                            "; searching the usual font directories");
        }
    }
    // XDG_DATA_HOME replaces ~/.local/share when set, while ~/.fonts is searched in both cases.
    const std::string dataHome = EnvOrEmpty("XDG_DATA_HOME");
    const std::string home = EnvOrEmpty("HOME");
    if (!dataHome.empty()) dirs.push_back(dataHome + "/fonts");
    if (!home.empty()) {
        if (dataHome.empty()) dirs.push_back(home + "/.local/share/fonts");
        dirs.push_back(home + "/.fonts");
    }
    dirs.push_back("/usr/local/share/fonts");
    dirs.push_back("/usr/share/fonts");
    return dirs;
}

// Slots are filled independently, so the regular face may come from one directory and the bold
// from a later one.
FontLocator::Result FontLocator::Locate(const std::vector<std::string>& searchDirs) {
    Result result;
    for (const std::string& dir : searchDirs) {
        if (AllFound(result.files)) break;
        SearchDir(dir, result.files);
    }
    for (const WantedFont& wanted : kWanted) {
        if (!(result.files.*wanted.slot).empty()) continue;
        result.error += std::string(result.error.empty() ? "" : "; ") + "font " + wanted.fileName +
                        " not found (install the Debian package " + wanted.debianPackage + ")";
    }
    // Ok() tests whether error is empty, so the directory list may be added only when a font is
    // missing.
    if (!result.Ok()) result.error += "; searched " + JoinDirs(searchDirs);
    return result;
}

}  // namespace engine
