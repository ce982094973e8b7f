// The controller graphs of the match figures: which clip a footballer or the referee plays for
// the parameters and triggers the game sets, and how long each change fades.
#pragma once
#include <memory>

#include "platform/anim/AnimatorController.h"

namespace Varnel::Dorvalo {

class FigureControllers {
public:
    // Bools "Running", "Sprinting"; int "WarmupNum" (0-3); triggers "Tackle", "Tackled", "Pass",
    // "Shoot", "BallInHand", "Out", "DiveLeft", "DiveRight", "Happy", "Sad", "Warmup",
    // "EndState", "Reset". A "Pass" while holding the ball over the head is the throw.
    static std::shared_ptr<const engine::AnimatorController> Footballer();
    // Bool "Running"; triggers "Refery" (the whistle gesture) and "EndState".
    static std::shared_ptr<const engine::AnimatorController> Referee();
};

}  // namespace Varnel::Dorvalo
