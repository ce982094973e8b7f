// The global random generator (xorshift128). Every draw of the game goes through it so that a
// seeded run replays exactly.
#pragma once
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Random {
public:
    static void InitState(int seed);
    static int Seed() { return seed_; }  // the seed last given to InitState
    static int Range(int minInclusive, int maxExclusive);  // [a, b); a when b <= a
    static float Range(float minInclusive, float maxInclusive);  // [a, b]
    static float value();  // [0, 1]
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();

private:
    static uint32_t Next();
    static int seed_;
    static uint32_t state_[4];
};

}  // namespace engine
