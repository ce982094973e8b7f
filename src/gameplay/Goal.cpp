// Goal box test, made afresh every frame from the ball's centre.
#include "gameplay/Goal.h"

#include "data/Content.h"
#include "gameplay/Ball.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace Varnel::Dorvalo::Gameplay {

// Spawns a short-lived effect at ParticlePoint, and keeps BallInGoal equal to whether the ball's
// position lies in the box that Start caches.
void Goal::CreateGoalParticle() {
    engine::Template effect = engine::Template::Named(m_Contents->BallGoalParticle);
    if (!effect) return;
    if (engine::GameObject* copy = effect.Instantiate(ParticlePoint->position(), ParticlePoint->rotation()))
        engine::World::Destroy(copy, ParticleLifetime);
}

// Taken once, so a goal moved afterwards is still tested against its old box.
void Goal::Start() { bound = gameObject()->GetComponent<engine::Collider>()->bounds(); }

// With no ball in the scene the flag is false.
void Goal::Update() { BallInGoal = Ball::MainBall && bound.Contains(Ball::MainBall->transform()->position()); }

}  // namespace Varnel::Dorvalo::Gameplay
