// Optional stadium markers of defend and attack spots, kept as unit pairs; the match reads none.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace engine {
class Transform;
}

namespace Varnel::Dorvalo::Gameplay {

class PlayerPosSheme : public engine::Component {
public:
    static inline PlayerPosSheme* MainPlayerPosSheme = nullptr;

    std::vector<engine::Transform*> DefendPositions;
    std::vector<engine::Transform*> AttackPositions;
    std::vector<engine::Vector2> DefendUnitPositions;
    std::vector<engine::Vector2> AttackUnitPositions;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
