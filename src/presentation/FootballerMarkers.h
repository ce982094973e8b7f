// Dresses what a footballer makes on his first frame: the control ring, the pass-target ring
// and the pass arrow get their ground marks, and the shirt number takes a colour that reads
// on the shirt the factory painted. Runs after the footballer's own first-frame set-up.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {
class Player;
}

namespace Varnel::Dorvalo {

class FootballerMarkers : public engine::Component {
public:
    Gameplay::Player* Footballer = nullptr;
    void Start() override;
};

}  // namespace Varnel::Dorvalo
