// Decorative: scrolls the main texture of the object's material.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Varnel::Dorvalo::Gameplay {

class MoveMaterial : public engine::Component {
public:
    engine::Vector2 delta;  // texture offset per second

    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
