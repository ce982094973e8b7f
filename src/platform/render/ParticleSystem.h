// Billboard particles from a pool made once (maxParticles); emission by rate and by Emit(n),
// lifetime, speed, size and colour over life, gravity, sphere/cone/box shapes. Simulated on the
// scaled clock in Update, in world space unless told otherwise. Its own random stream, so
// effects never shift the game's seeded draws.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Range {
        float min = 1, max = 1;
    };
    enum class Shape { Sphere, Hemisphere, Cone, Box };
    enum class Space { World, Local };

    // Main.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    Range startLifetime{1, 1};
    Range startSpeed{5, 5};
    Range startSize{1, 1};
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // multiples of 9.81 m/s^2 downward
    float drag = 0.0f;             // fraction of velocity lost per second
    Space simulationSpace = Space::World;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10.0f;
    // Shape: the emitter's local +Y for cones and hemispheres.
    Shape shape = Shape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half angle, degrees
    Vector3 boxSize = Vector3::one();
    // Over the lifetime of a particle.
    Color endColor = Color(1, 1, 1, 0);  // multiplied with startColor; alpha fades it out
    float endSizeFactor = 1.0f;

    ParticleSystem();

    void Play();
    void Stop(bool clearParticles = false);  // stops emitting; live particles finish unless cleared
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || elapsed_ < duration); }
    int particleCount() const { return alive_; }
    void SetRandomSeed(uint32_t seed) { rng_ = seed ? seed : 1u; }

    // Makes the pool for maxParticles now (an effect kept spare while a match is built) rather
    // than at the first emission, in play; unwatched, where nothing is simulated, it waits.
    void ReservePool();

    // Advances by dt seconds; Update calls it with the frame's scaled time.
    void Simulate(float dt);

    // With playOnAwake: plays from its first frame, and from the start again whenever switched
    // back on (a pooled effect handed out anew).
    void Start() override;
    void OnEnable() override;
    void Update() override;
    Bounds bounds() const override;
    void CollectDraws(const RenderView& view, RenderQueue& queue) override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size;
    };
    void EnsurePool();
    void Spawn();
    float Random01();
    float RandomIn(Range r) { return r.min + (r.max - r.min) * Random01(); }
    Vector3 ShapeDirection(Vector3& localOffset);
    Vector3 WorldPosition(const Particle& p, const Matrix4x4& localToWorld) const;
    float HalfSize(const Particle& p) const;
    Bounds BoundsIn(const Matrix4x4& localToWorld) const;

    std::vector<Particle> pool_;  // [0, alive_) live
    bool started_ = false;
    int alive_ = 0;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
    Mesh mesh_;
};

}  // namespace engine
