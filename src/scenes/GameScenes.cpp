// The game's scene list: each scene is assembled in code from content/.
#include "scenes/GameScenes.h"

namespace Varnel::Dorvalo {

void RegisterGameScenes() {}

}  // namespace Varnel::Dorvalo
