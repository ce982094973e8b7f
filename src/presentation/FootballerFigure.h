// The visible footballer: skeleton, skinned body with kit, skin and hair slots, gloves on the
// hands, shirt number on the back, blob shadow, sprint trails, the controller graph, and the
// ground marks of his first frame. Built on a footballer fresh from his template; the factory
// then paints the kit.
#pragma once

namespace Varnel::Dorvalo::Gameplay {
class Player;
}
namespace Varnel::Dorvalo::ScriptableObjects {
struct Player;
}

namespace Varnel::Dorvalo {

class FootballerFigure {
public:
    static void Build(Gameplay::Player& footballer, const ScriptableObjects::Player& data);
};

}  // namespace Varnel::Dorvalo
