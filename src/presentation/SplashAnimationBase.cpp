// Plays the three particle systems the scene gave it.
#include "presentation/SplashAnimationBase.h"

#include "platform/render/ParticleSystem.h"

void SplashAnimationBase::StartParticle_1() {
    for (engine::ParticleSystem* particles : {m_Particle1, m_Particle2, m_Particle3})
        if (particles) particles->Play();
}
