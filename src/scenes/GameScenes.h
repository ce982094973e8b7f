// Registers every scene and template of the game with the engine's scene registry.
#pragma once
#include <string>
#include <vector>

namespace Varnel::Dorvalo {

// Registers the templates and the scenes built from the content folder (the one the catalogue
// was loaded from). Returns one line per stadium file that does not read; those stadiums are left
// out, so loading one reports an unknown scene instead of building a broken match.
std::vector<std::string> RegisterGameScenes(const std::string& contentDir);

}  // namespace Varnel::Dorvalo
