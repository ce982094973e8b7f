// Which parts of a character mover's capsule touched something during one Move.
#pragma once

namespace engine {

enum CollisionFlags : int {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,  // the lower cap touched: the mover stands on something
};

}  // namespace engine
