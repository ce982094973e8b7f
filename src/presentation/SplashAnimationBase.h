// Particle bursts of the splash animation, started by the animation at its chosen moment.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class ParticleSystem;
}

class SplashAnimationBase : public engine::Component {
public:
    engine::ParticleSystem* m_Particle1 = nullptr;
    engine::ParticleSystem* m_Particle2 = nullptr;
    engine::ParticleSystem* m_Particle3 = nullptr;

    void StartParticle_1();
};
