// The cup-winner scene's camera: a slow wandering orbit that keeps the origin in view.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class CelebrateCamera : public engine::Component {
public:
    float arc = 0;

    static constexpr float ArcSpeed = 0.2f;

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
