// Registers every scene and template of the game with the engine's scene registry.
#pragma once

namespace Varnel::Dorvalo {

void RegisterGameScenes();

}  // namespace Varnel::Dorvalo
