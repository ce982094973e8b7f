// Finds the content/ folder whether the game runs from the source tree, the build tree or an
// install prefix.
#pragma once
#include <string>

namespace engine {

class ContentDirectory {
public:
    // Order: the explicit override, $DORVALO_CONTENT_DIR, <exe>/../share/dorvalo/content,
    // <exe>/content, the source tree the binary was built from. Empty when none exists.
    static std::string Find(const std::string& overrideDir = "");
};

}  // namespace engine
