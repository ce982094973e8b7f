// The Bullet world and the fixed step: which bodies are in it, how a step is split into
// substeps and in what order the bodies take part. Internal to the physics module.
//
// The world is built when the first body enters an empty scene and rebuilt the next time one
// does, so every scene (and every test) starts from the same Bullet state: identical runs give
// bitwise identical results.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/MoverNeighbours.h"

namespace engine::bullet {

class ColliderBody;

class PhysicsWorld {
public:
    // The present world, or nullptr when no body has entered one.
    static PhysicsWorld* Instance() { return instance_; }
    // The world a body enters; a fresh one when none holds bodies.
    static PhysicsWorld& ForEntry();

    static Vector3 gravity() { return gravity_; }
    static void SetGravity(Vector3 g);

    btDiscreteDynamicsWorld& world() { return *world_; }
    // Bodies in the world, in the order they entered.
    const std::vector<ColliderBody*>& bodies() const { return bodies_; }
    // The character movers among them, in the same order.
    const std::vector<ColliderBody*>& movers() const { return movers_; }
    // Where each of them stands in the ground plane, in the same order: one small array is
    // cheaper to read than the bodies.
    const std::vector<MoverSpot>& moverSpots() const { return moverSpots_; }
    // The movers that may stand within `reach` of the one in `slot` (see MoverNeighbours).
    std::span<const int> MoversAround(int slot, btScalar reach) { return moverNeighbours_.Around(slot, reach, moverSpots_); }
    // A mover in the world took a new pose.
    void PlaceMover(const ColliderBody& mover);
    btBroadphaseInterface& broadphase() { return *broadphase_; }

    void Add(ColliderBody& body, int group, int mask);
    void Remove(ColliderBody& body);
    // Drops Bullet's contact cache of a pair, whose points would otherwise linger while the pair
    // is exempt from collision checks.
    void ForgetPair(ColliderBody& a, ColliderBody& b);

    // Bodies whose broadphase box lags their commanded pose; RefreshBoxes catches them up. A
    // step catches up only those that dynamic bodies may meet.
    void MarkBoxStale(ColliderBody& body) { staleBoxes_.push_back(&body); }
    void RefreshBoxes();

    // Counts changes to the static colliders (entries, exits, moves), so caches know when to look again.
    unsigned staticsVersion() const { return staticsVersion_; }
    void StaticsChanged() { ++staticsVersion_; }

    void Step(float dt);
    int lastSubstepCount() const { return lastSubsteps_; }

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

private:
    PhysicsWorld();
    void DynamicReach(float dt, btVector3& lo, btVector3& hi) const;
    void TakePartNear(float dt, const btVector3& reachLo, const btVector3& reachHi);

    static inline PhysicsWorld* instance_ = nullptr;  // deliberately outlives static destruction
    static inline Vector3 gravity_{0.0f, -9.81f, 0.0f};

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<BulletWorld> world_;
    std::vector<ColliderBody*> bodies_;  // in the order they entered
    std::vector<ColliderBody*> movers_;
    std::vector<MoverSpot> moverSpots_;
    MoverNeighbours moverNeighbours_;
    std::vector<ColliderBody*> staleBoxes_;
    int lastSubsteps_ = 0;
    unsigned staticsVersion_ = 1;
};

}  // namespace engine::bullet
