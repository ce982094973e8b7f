// Rain or snow emitter that keeps itself in front of the match camera.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class WeatherParticle : public engine::Component {
public:
    static constexpr float AheadDistance = 20.0f;
    static constexpr float Height = 5.0f;

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
