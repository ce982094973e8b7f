// Finds the game's font files at run time in the usual font directories, or in DORVALO_FONT_DIR first.
#pragma once
#include <string>
#include <vector>

#include "platform/text/FontFiles.h"

namespace engine {

class FontLocator {
public:
    struct Result {
        FontFiles files;
        std::string error;  // empty when every file was found
        bool Ok() const { return error.empty(); }
    };

    // DORVALO_FONT_DIR (when set), the user's font directories, then the system ones.
    static std::vector<std::string> DefaultSearchDirs();

    // Searches each directory and its subdirectories, in order; the first match of a file wins.
    // A missing file is reported with the Debian package that ships it.
    static Result Locate(const std::vector<std::string>& searchDirs);
};

}  // namespace engine
