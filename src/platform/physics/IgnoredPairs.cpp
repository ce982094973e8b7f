// Collision exemptions. Bullet keeps a list per object and adds duplicates, so this registry is
// the one truth and Bullet hears of each pair once on and once off.
#include "platform/physics/IgnoredPairs.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::bullet {

std::vector<IgnoredPairs::Pair>& IgnoredPairs::Pairs() {
    static auto* pairs = new std::vector<Pair>();  // outlives colliders destroyed at exit
    return *pairs;
}

// Matches the pair in either order, so Set(a, b) and Set(b, a) reach the same entry; gives end()
// when there is none.
std::vector<IgnoredPairs::Pair>::iterator IgnoredPairs::Find(const Collider* a, const Collider* b) {
    auto& pairs = Pairs();
    return std::find_if(pairs.begin(), pairs.end(), [a, b](const Pair& p) {
        return (p.marked == a && p.other == b) || (p.marked == b && p.other == a);
    });
}

bool IgnoredPairs::Contains(const Collider* a, const Collider* b) {
    // Most colliders have no exemption at all: the count answers without a search.
    return a && b && a->exemptions_ > 0 && b->exemptions_ > 0 && Find(a, b) != Pairs().end();
}

void IgnoredPairs::Set(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    auto found = Find(&a, &b);
    if (!ignore) {
        if (found == Pairs().end()) return;
        // Unmark reads the entry, so it must run before Forget erases it.
        Unmark(*found);
        Forget(found);
        return;
    }
    if (found != Pairs().end()) return;
    ColliderBody* bodyA = ColliderBody::Of(a);
    ColliderBody* bodyB = ColliderBody::Of(b);
    // The exemption is stored on Bullet objects, so both bodies must exist; otherwise nothing is
    // registered and the counts stay as they were.
    if (!bodyA || !bodyB) {
        Debug::LogError("Physics.IgnoreCollision: colliders of \"" + a.gameObject()->name + "\" and \"" +
                        b.gameObject()->name + "\" must both be awake");
        return;
    }
    // Only a's object is marked, and a is stored as `marked` so that Unmark later clears the flag
    // on that same object.
    bodyA->body().setIgnoreCollisionCheck(&bodyB->body(), true);
    Pairs().push_back({&a, &b});
    // Contains trusts these counts to skip its search, so they must rise and fall together with
    // the list's entries.
    ++a.exemptions_;
    ++b.exemptions_;
    if (PhysicsWorld* world = PhysicsWorld::Instance()) world->ForgetPair(*bodyA, *bodyB);
}

// A side whose body is gone leaves nothing to clear in Bullet; the callers still drop the entry
// through Forget.
void IgnoredPairs::Unmark(const Pair& pair) {
    ColliderBody* marked = ColliderBody::Of(*pair.marked);
    ColliderBody* other = ColliderBody::Of(*pair.other);
    if (marked && other) marked->body().setIgnoreCollisionCheck(&other->body(), false);
}

// Lowers the counts first, because the erase invalidates `pair`; returns the entry after it, from
// which Clear goes on.
std::vector<IgnoredPairs::Pair>::iterator IgnoredPairs::Forget(std::vector<Pair>::iterator pair) {
    --pair->marked->exemptions_;
    --pair->other->exemptions_;
    return Pairs().erase(pair);
}

void IgnoredPairs::Clear(const Collider& collider) {
    auto& pairs = Pairs();
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->marked == &collider || it->other == &collider) {
            Unmark(*it);
            it = Forget(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::bullet
