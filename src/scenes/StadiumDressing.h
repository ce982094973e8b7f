// The look of a stadium scene, added after its game objects: grass and lines, goals and nets,
// boards, stands and crowd, floodlights, sky and light, weather, and the match ball's looks.
#pragma once
#include "scenes/StadiumInfo.h"

namespace Varnel::Dorvalo {

class StadiumDressing {
public:
    static void Dress(const StadiumInfo& info);
};

}  // namespace Varnel::Dorvalo
