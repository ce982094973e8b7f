// Particle pool, emission and billboards.
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderView.h"

namespace engine {

// Live particles sit packed at the front of a pool, and alive_ is the one count that emission,
// ageing, bounds and drawing share. Play and Stop switch emission; Simulate ages and moves what is
// alive, then spawns from the accumulated rate. CollectDraws rebuilds one mesh of quads turned to
// the asking camera, so the mesh contents belong to the last view that passed the frustum test.
ParticleSystem::ParticleSystem() {
    mesh_.name = "Particles";
    mesh_.dynamic = true;
}

void ParticleSystem::Start() {
    started_ = true;
    if (playOnAwake) Play();
}

// Before Start has run this only lists the renderer, and Start makes the first Play. Later enables
// stop first, because Play resets the clock and emission debt only when not already playing.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!started_ || !playOnAwake) return;
    Stop(true);
    Play();
}

// Particles are for the eye alone (the game reads none of them): an unwatched run skips them.
void ParticleSystem::Update() {
    if (!Application::isUnwatched) Simulate(Time::deltaTime);
}

void ParticleSystem::Play() {
    if (!playing_) {
        elapsed_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) Clear();
}

void ParticleSystem::Clear() { alive_ = 0; }

void ParticleSystem::ReservePool() {
    if (Application::isUnwatched) return;  // nothing is simulated or drawn
    EnsurePool();
    BuiltinAssets::DefaultParticle();  // the material particles draw with, and its texture
}

void ParticleSystem::EnsurePool() {
    // A negative maxParticles counts as 0; cast directly, it would wrap to a huge size.
    const size_t wanted = size_t(std::max(maxParticles, 0));
    if (pool_.size() == wanted) return;  // once, unless maxParticles changes
    pool_.resize(wanted);
    // Shrinking the pool drops the particles beyond its new end, so the live count must follow.
    alive_ = std::min(alive_, int(wanted));
    mesh_.Reserve(wanted * 4, wanted * 6);  // a quad per particle
}

// A state of 0 would stay 0 for ever under these shifts, which is why SetRandomSeed turns a 0 seed
// into 1.
float ParticleSystem::Random01() {
    // xorshift32: cheap, and separate from the game's seeded stream.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float(rng_ >> 8) * (1.0f / 16777216.0f);
}

Vector3 ParticleSystem::ShapeDirection(Vector3& offset) {
    auto unitSphere = [this] {
        // Uniform height and uniform angle together give directions spread evenly over the sphere.
        float z = Random01() * 2.0f - 1.0f, phi = Random01() * 2.0f * Mathf::PI;
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return Vector3(r * std::cos(phi), r * std::sin(phi), z);
    };
    switch (shape) {
        case Shape::Sphere:
        case Shape::Hemisphere: {
            Vector3 d = unitSphere();
            if (shape == Shape::Hemisphere) d.y = std::fabs(d.y);
            offset = d * (radius * Random01());
            return d;
        }
        case Shape::Cone: {
            // A point on the base disc; its direction leans out by the cone angle at the rim.
            float r = std::sqrt(Random01()), phi = Random01() * 2.0f * Mathf::PI;
            // The square root in r spreads points evenly over the disc's area. dx and dz stay in
            // unit-disc terms, so radius scales the offset but not the lean.
            float dx = r * std::cos(phi), dz = r * std::sin(phi);
            offset = Vector3(dx, 0, dz) * radius;
            // With angle 25 the spread is about 0.47: a rim particle leans 25 degrees, one halfway
            // out about 13. The clamp stops short of 90, where the tangent blows up.
            float spread = std::tan(std::clamp(angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            return Vector3(dx * spread, 1.0f, dz * spread).normalized();
        }
        case Shape::Box:
            offset = Vector3::Scale(boxSize, Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f));
            return Vector3::up();
    }
    return Vector3::up();
}

void ParticleSystem::Spawn() {
    // A full pool drops the new particle rather than replacing a live one.
    if (alive_ >= int(pool_.size())) return;
    Vector3 offset;
    Vector3 dir = ShapeDirection(offset);
    Particle& p = pool_[size_t(alive_++)];
    p.age = 0;
    // The floor keeps age / lifetime, used for size and colour, from dividing by zero.
    p.lifetime = std::max(RandomIn(startLifetime), 0.001f);
    p.size = RandomIn(startSize);
    const float speed = RandomIn(startSpeed);
    if (simulationSpace == Space::World) {
        // The emitter's pose is applied once, at birth, so moving it later leaves world-space
        // particles behind. Local ones go through the current matrix each time they are drawn.
        const Transform* t = transform();
        const Quaternion q = t->rotation();
        p.position = t->position() + q * offset;
        p.velocity = q * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
}

void ParticleSystem::Emit(int count) {
    // Needed before Spawn, which would drop everything while the pool is still empty. Emit works
    // without Play, since Simulate runs on while any particle is alive.
    EnsurePool();
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ && alive_ == 0) return;
    EnsurePool();
    // Gravity pulls down in world space; in local space it is turned into the emitter's frame.
    Vector3 gravity(0, -9.81f * gravityModifier, 0);
    if (simulationSpace == Space::Local) gravity = Quaternion::Inverse(transform()->rotation()) * gravity;
    // With drag 2 a 0.1 s step keeps 0.8 of the velocity; a 0.6 s step would give -0.2, and the
    // clamp stops the particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // i stays put, so the particle moved into this slot gets its own step next.
            p = pool_[size_t(--alive_)];  // swap with the last live one
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
    if (isEmitting()) {
        // The fraction carries over between steps: at rate 10 and dt 0.016 each adds 0.16, so the
        // seventh spawns one and leaves 0.12. Debt is paid even when the pool is full, so no burst
        // follows.
        emitDebt_ += rateOverTime * dt;
        while (emitDebt_ >= 1.0f) {
            emitDebt_ -= 1.0f;
            Spawn();
        }
    }
    elapsed_ += dt;
    // A one-shot effect counts as playing until its last particle dies, though emission ended at
    // duration.
    if (playing_ && !looping && elapsed_ >= duration && alive_ == 0) playing_ = false;
    if (looping && elapsed_ >= duration) elapsed_ = std::fmod(elapsed_, std::max(duration, 0.001f));
}

Vector3 ParticleSystem::WorldPosition(const Particle& p, const Matrix4x4& localToWorld) const {
    return simulationSpace == Space::Local ? localToWorld.MultiplyPoint3x4(p.position) : p.position;
}

float ParticleSystem::HalfSize(const Particle& p) const {
    // For size 2 and endSizeFactor 0.5, halfway through life this gives 2 * 0.75 * 0.5 = 0.75.
    return p.size * (1.0f + (endSizeFactor - 1.0f) * (p.age / p.lifetime)) * 0.5f;
}

Bounds ParticleSystem::bounds() const { return BoundsIn(transform()->localToWorldMatrix()); }

Bounds ParticleSystem::BoundsIn(const Matrix4x4& toWorld) const {
    // With no particles the loop would leave infinite corners, so a point at the emitter stands
    // for the box.
    if (alive_ == 0) return Bounds(toWorld.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    Vector3 mn(INFINITY, INFINITY, INFINITY), mx(-INFINITY, -INFINITY, -INFINITY);
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = pool_[size_t(i)];
        const Vector3 c = WorldPosition(p, toWorld);
        const Vector3 reach = Vector3::one() * HalfSize(p);
        mn = Vector3::Min(mn, c - reach);
        mx = Vector3::Max(mx, c + reach);
    }
    return Bounds::FromMinMax(mn, mx);
}

void ParticleSystem::CollectDraws(const RenderView& view, RenderQueue& queue) {
    if (alive_ == 0) return;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Bounds world = BoundsIn(toWorld);
    if (!queue.InView(view, world)) return;
    mesh_.Clear();
    MeshBuilder b(mesh_, true);
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = pool_[size_t(i)];
        const float half = HalfSize(p);
        const Color c = startColor * Color::LerpUnclamped(Color::white(), endColor, p.age / p.lifetime);
        const Vector3 centre = WorldPosition(p, toWorld);
        const Vector3 r = view.right * half, u = view.up * half;
        b.AddQuad(centre - r - u, centre - r + u, centre + r + u, centre + r - u, -view.forward, {0, 0}, {1, 1}, c);
    }
    mesh_.bounds = world;
    mesh_.MarkModified();
    // The corners are already in world space, so the default identity matrix is right here.
    AddWholeMesh(view, queue, mesh_, world, BuiltinAssets::DefaultParticle());
}

}  // namespace engine
