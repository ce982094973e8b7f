// A picture shown in the GUI pass for 4 s, centred on a point given in screen fractions.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace engine {
class Texture2D;
}

class MatchText : public engine::Component {
public:
    const engine::Texture2D* Image = nullptr;
    float Grow = 0;       // not read
    float AddedSize = 0;  // not read
    float MaxSize = 1;    // not read
    float StartTime = 0;
    engine::Vector2 Position;  // centre, screen fractions
    engine::Vector2 Size;      // screen fractions

    static constexpr float LifeSeconds = 4;

    void Start() override;
    void OnGUI() override;
};
