// Converts the stadium's position markers to unit pairs at creation.
#include "gameplay/PlayerPosSheme.h"

#include "platform/core/Transform.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

// The marker sheet is 10 long and 5 wide.
void ToUnitPairs(const std::vector<engine::Transform*>& markers, std::vector<engine::Vector2>& pairs) {
    pairs.clear();
    for (const engine::Transform* marker : markers)
        pairs.emplace_back(marker->localPosition.x / 10.0f, marker->localPosition.z / 5.0f);
}

}  // namespace

void PlayerPosSheme::Awake() {
    MainPlayerPosSheme = this;
    ToUnitPairs(DefendPositions, DefendUnitPositions);
    ToUnitPairs(AttackPositions, AttackUnitPositions);
}

void PlayerPosSheme::OnDestroy() {
    if (MainPlayerPosSheme == this) MainPlayerPosSheme = nullptr;
}

}  // namespace Varnel::Dorvalo::Gameplay
