// The rules the competitions, menus and match rely on: counts, team indexing, cross references
// and the look names the renderer knows.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "data/Content.h"

namespace Varnel::Dorvalo {

// One line per broken rule, in the wording of ContentError.h; empty when the catalogue is sound.
std::vector<std::string> CheckContent(const ScriptableObjects::Content& content);

// Loads and checks the content directory. Prints a one-line summary to `out` and returns 0, or
// prints every error to `err` and returns 1.
int RunContentCheck(const std::string& contentDir, std::ostream& out, std::ostream& err);
int RunContentCheck(const std::string& contentDir);

}  // namespace Varnel::Dorvalo
