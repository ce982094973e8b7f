// The Bullet world and the order of a fixed step.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/BulletHeap.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/CommandedPushLimit.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SubstepPolicy.h"

namespace engine::bullet {
namespace {

// Touching materials use the average of their values, so a lively ball still bounces on grass.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

}  // namespace

PhysicsWorld& PhysicsWorld::ForEntry() {
    if (instance_ && instance_->bodies_.empty()) {
        delete instance_;
        instance_ = nullptr;
    }
    if (!instance_) {
        BulletHeap::Install();
        instance_ = new PhysicsWorld();
        ContactRecorder::Instance().ResetTouching();
        Physics::Init();
    }
    return *instance_;
}

namespace {
// Only the ball's pairs get contact manifolds (movers and statics never collide with each
// other), so a few hundred pool entries are plenty; Bullet's default of 4096 of each costs the
// start some 4 MB of pages touched. A pool that runs out falls back to the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    world_->setGravity(ToBt(gravity_));
    // Static objects are re-boxed by hand when they move; Bullet need not re-box them every substep.
    world_->setForceUpdateAllAabbs(false);
    // Push penetrations apart without adding real velocity: substeps are short, and Bullet's
    // default would turn a few centimetres of overlap into metres per second of extra bounce.
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    bodies_.reserve(64);
    movers_.reserve(32);
    moverSpots_.reserve(32);
    staleBoxes_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    if (!instance_) return;
    instance_->world_->setGravity(ToBt(g));
    for (ColliderBody* body : instance_->bodies_) body->ApplyMass();
}

void PhysicsWorld::Add(ColliderBody& body, int group, int mask) {
    world_->addRigidBody(&body.body(), group, mask);
    bodies_.push_back(&body);
    if (body.mode() == BodyMode::Mover) {
        body.SetMoverSlot(int(movers_.size()));
        movers_.push_back(&body);
        moverSpots_.emplace_back();
        moverNeighbours_.Forget(movers_.size());
        PlaceMover(body);
    }
    if (body.mode() == BodyMode::Static) StaticsChanged();
}

void PhysicsWorld::Remove(ColliderBody& body) {
    world_->removeRigidBody(&body.body());
    std::erase(bodies_, &body);
    if (body.moverSlot() >= 0) {
        movers_.erase(movers_.begin() + body.moverSlot());
        moverSpots_.erase(moverSpots_.begin() + body.moverSlot());
        moverNeighbours_.Forget(movers_.size());
        body.SetMoverSlot(-1);
        for (size_t i = 0; i < movers_.size(); ++i) movers_[i]->SetMoverSlot(int(i));
    }
    std::erase(staleBoxes_, &body);
    if (body.mode() == BodyMode::Static) StaticsChanged();
    ContactRecorder::Instance().ForgetBody(&body.body());
}

void PhysicsWorld::PlaceMover(const ColliderBody& mover) {
    const btVector3& centre = mover.body().getWorldTransform().getOrigin();
    MoverSpot& spot = moverSpots_[size_t(mover.moverSlot())];
    spot = {centre.x(), centre.z(), mover.capsuleRadius()};
    moverNeighbours_.Moved(mover.moverSlot(), spot);
}

void PhysicsWorld::RefreshBoxes() {
    for (ColliderBody* body : staleBoxes_) body->RefreshBox();
    staleBoxes_.clear();
}

void PhysicsWorld::ForgetPair(ColliderBody& a, ColliderBody& b) {
    btBroadphaseProxy* pa = a.body().getBroadphaseHandle();
    btBroadphaseProxy* pb = b.body().getBroadphaseHandle();
    if (!pa || !pb) return;
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    if (btBroadphasePair* pair = cache->findPair(pa, pb)) cache->cleanOverlappingPair(*pair, dispatcher_.get());
}

// Where the dynamic bodies may go during the step; empty when there are none.
void PhysicsWorld::DynamicReach(float dt, btVector3& lo, btVector3& hi) const {
    lo = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    hi = -lo;
    for (const ColliderBody* body : bodies_) {
        if (body->mode() != BodyMode::Dynamic) continue;
        btVector3 bodyLo, bodyHi;
        body->StepBounds(dt, bodyLo, bodyHi);
        lo.setMin(bodyLo);
        hi.setMax(bodyHi);
    }
}

// Only bodies that a dynamic one may meet need a broadphase box where they are: the others keep
// theirs stale (a ray cast catches them up) and sit the step out asleep, so Bullet does no work
// on them. Far from the ball that is nearly every footballer.
void PhysicsWorld::TakePartNear(float dt, const btVector3& reachLo, const btVector3& reachHi) {
    auto near = [&](const ColliderBody* body) {
        btVector3 lo, hi;
        body->StepBounds(dt, lo, hi);
        return TestAabbAgainstAabb2(lo, hi, reachLo, reachHi);
    };
    std::erase_if(staleBoxes_, [&](ColliderBody* body) {
        if (!near(body)) return false;
        body->RefreshBox();
        return true;
    });
    for (ColliderBody* body : bodies_)
        if (body->movesByCommand() && !near(body)) body->Park(dt);
}

// One fixed step:
//   1. follow transforms that gameplay moved (teleports), note where kinematic bodies go, and
//      catch up the broadphase boxes of those that dynamic bodies may meet
//   2. per substep: place kinematic bodies along their path, step Bullet once, limit what
//      kinematic bodies gave dynamic ones, clamp spin, record the contacts that began
//   3. write dynamic poses back to their transforms
void PhysicsWorld::Step(float dt) {
    lastSubsteps_ = 0;
    if (!(dt > 0.0f) || bodies_.empty()) return;
    for (ColliderBody* body : bodies_) body->SyncFromTransform();
    for (ColliderBody* body : bodies_) body->BeginStep();
    btVector3 reachLo, reachHi;
    DynamicReach(dt, reachLo, reachHi);
    TakePartNear(dt, reachLo, reachHi);

    const int substeps = SubstepsFor(bodies_, *broadphase_, dt);
    const float substep = dt / float(substeps);
    ContactRecorder& contacts = ContactRecorder::Instance();
    for (int i = 1; i <= substeps; ++i) {
        const float fraction = i == substeps ? 1.0f : float(i) / float(substeps);
        for (ColliderBody* body : bodies_) body->PrepareSubstep(fraction);
        // One explicit Bullet step per call: no leftover time carried inside Bullet.
        world_->stepSimulation(substep, 1, substep);
        LimitCommandedPushes(*dispatcher_, substep);
        for (ColliderBody* body : bodies_) body->FinishSubstep();
        contacts.RecordSubstep(*dispatcher_);
    }
    for (ColliderBody* body : bodies_) {
        body->Unpark();
        body->FinishStep();
    }
    lastSubsteps_ = substeps;
}

}  // namespace engine::bullet
