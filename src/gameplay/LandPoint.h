// Marks the landing-point template; the ball moves the marker to its predicted landing spot.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class LandPoint : public engine::Component {};

}  // namespace Varnel::Dorvalo::Gameplay
