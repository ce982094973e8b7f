// Ball and landing-marker looks.
#include "presentation/MatchDressing.h"

#include "data/Content.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "presentation/FigureMaterials.h"
#include "presentation/GroundMarks.h"
#include "presentation/LookTextures.h"

namespace Varnel::Dorvalo {
namespace {

// The catalogue ball whose template made this ball (the ball is named after it).
const ScriptableObjects::Ball* Record(const engine::GameObject& ball) {
    // The first entry whose ObjPrefab equals the object's name wins, so renaming the ball object
    // breaks the link to its design.
    for (const ScriptableObjects::Ball& b : ScriptableObjects::Content::Main().m_Balls)
        if (b.ObjPrefab == ball.name) return &b;
    // Null is a normal answer: Sphere then sets no texture on the material but still builds the
    // visible ball.
    return nullptr;
}

// Builds the visible ball as a child at the parent's origin, so it moves and turns with the match
// ball.
void Sphere(engine::GameObject& ball, float radius) {
    auto material = engine::Material::Create(engine::ShaderKind::Lit);
    material->name = "Ball";
    if (const ScriptableObjects::Ball* record = Record(ball)) material->mainTexture = LookTextures::Ball(record->m_Icon);
    engine::GameObject* visual = engine::GameObject::Create("BallVisual", ball.transform());
    visual->transform()->localPosition = engine::Vector3::zero();
    visual->AddComponent<engine::MeshFilter>(engine::MeshFactory::Sphere(radius, 20, 14));
    visual->AddComponent<engine::MeshRenderer>(material);
}

// A missing node or a node without a trail renderer is left alone, so the caller can pass the
// result of Find unchecked.
void Trail(engine::Transform* node) {
    if (!node) return;
    auto* trail = node->gameObject()->GetComponent<engine::TrailRenderer>();
    if (!trail) return;
    // Built on the first call that finds a trail and kept for the rest of the run; trails share
    // it, so a change to this material shows on all of them.
    static const auto material = [] {
        auto m = engine::Material::Create(engine::ShaderKind::Additive, {1, 1, 1, 1});
        m->name = "ShotTrail";
        m->doubleSided = true;
        return m;
    }();
    trail->SetSharedMaterial(material);
    trail->startColor = {1, 0.95f, 0.8f, 0.8f};
    // Alpha runs from 0.8 down to 0, so the trail fades out instead of ending in a hard edge.
    trail->endColor = {1, 0.6f, 0.2f, 0};
}

void Flame(engine::GameObject* power) {
    auto* flame = power ? power->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!flame) return;
    flame->endColor = {1, 0.25f, 0.05f, 0};
    flame->endSizeFactor = 0.3f;
}

}  // namespace

// The ball and the landing point are dressed independently, so a scene lacking one still gets the
// other. Sphere adds a new child on each call, so this must run once per ball.
void MatchDressing::Start() {
    if (Gameplay::Ball* ball = Gameplay::Ball::MainBall) {
        engine::GameObject& object = *ball->gameObject();
        Sphere(object, BallRadius);
        if (engine::Transform* shadow = object.transform()->Find("Shadow"))
            GroundMarks::Dress(*shadow->gameObject(), GroundMarks::Blob(), FigureMaterials::Shadow(), 0.75f);
        Trail(object.transform()->Find("Trail"));
        Flame(ball->m_PowerParticle);
    }
    Gameplay::GameControl* match = Gameplay::GameControl::GeneralGameControl;
    if (match && match->LandPoint)
        GroundMarks::Dress(*match->LandPoint, GroundMarks::Target(), GroundMarks::Paint({1, 1, 1, 0.75f}), 1.3f);
}

}  // namespace Varnel::Dorvalo
