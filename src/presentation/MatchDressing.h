// Dresses what the match controller makes on its first frame: the match ball in its design
// with its shadow, shot trail and power flame, and the landing-point target. Created after
// the match controller, so its first frame comes after the controller's.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo {

class MatchDressing : public engine::Component {
public:
    float BallRadius = 0.22f;  // scene data: the match ball's collider radius
    void Start() override;
};

}  // namespace Varnel::Dorvalo
