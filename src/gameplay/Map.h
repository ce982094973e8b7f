// Minimap: places a dot per footballer and one for the ball on a canvas image.
#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Varnel::Dorvalo::Gameplay {

class Map : public engine::Component {
public:
    static constexpr int PointCount = 22;
    // Canvas nodes: 0-10 the human's team by slot, 11-21 the computer's team.
    std::array<engine::Transform*, PointCount> PlayerPoints{};
    engine::Transform* BallPoint = nullptr;

    // Pitch position to the minimap's canvas position.
    static engine::Vector2 ToMapPosition(engine::Vector3 pitchPosition);

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
