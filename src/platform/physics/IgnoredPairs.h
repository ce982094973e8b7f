// The collision exemptions between collider pairs, mirrored into Bullet exactly once per pair
// (Bullet does not de-duplicate). Internal to the physics module.
#pragma once
#include <vector>

namespace engine {
class Collider;
}

namespace engine::bullet {

class IgnoredPairs {
public:
    static void Set(Collider& a, Collider& b, bool ignore);
    static bool Contains(const Collider* a, const Collider* b);
    // Ends every exemption of the collider.
    static void Clear(const Collider& collider);

private:
    struct Pair {
        Collider* marked;  // the side whose Bullet object carries the exemption
        Collider* other;
    };
    static std::vector<Pair>& Pairs();
    static std::vector<Pair>::iterator Find(const Collider* a, const Collider* b);
    static void Unmark(const Pair& pair);
    static std::vector<Pair>::iterator Forget(std::vector<Pair>::iterator pair);
};

}  // namespace engine::bullet
