// Finds the contacts that began during a substep by walking Bullet's manifolds, and keeps them
// until the frame loop delivers them. Internal to the physics module.
#pragma once
#include <vector>

#include "platform/physics/ContactEvent.h"

class btCollisionObject;
class btDispatcher;
class btPersistentManifold;

namespace engine::bullet {

class ContactRecorder {
public:
    static ContactRecorder& Instance();

    void RecordSubstep(btDispatcher& dispatcher);
    // A body left the world or lost its contacts: touching it again is a new contact.
    void ForgetBody(const btCollisionObject* object);
    // The collider is being destroyed: no event may name it any more.
    void ForgetCollider(const Collider* collider);
    // A fresh world: nothing touches.
    void ResetTouching() { touching_.clear(); }

    // Hands the recorded events over and starts a new list.
    std::vector<ContactEvent>& TakeEvents();

private:
    struct Pair {
        const btCollisionObject* first;
        const btCollisionObject* second;
        auto operator<=>(const Pair&) const = default;
    };
    static Pair MakePair(const btCollisionObject* a, const btCollisionObject* b);
    void Record(const btPersistentManifold& manifold, int deepest);

    std::vector<Pair> touching_;  // sorted
    std::vector<Pair> next_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> delivering_;
};

}  // namespace engine::bullet
