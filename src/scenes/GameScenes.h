// Registers every scene and template of the game with the engine's scene registry.
#pragma once
#include <string>

namespace Varnel::Dorvalo {

// Reads the stadium files from the content folder the engine finds.
void RegisterGameScenes();
// The same with the content folder given (the one the catalogue was loaded from).
void RegisterGameScenes(const std::string& contentDir);

}  // namespace Varnel::Dorvalo
