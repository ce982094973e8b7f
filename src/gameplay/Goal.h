// One goal box: tells the match controller, frame by frame, whether the ball is inside it.
#pragma once
#include "platform/math/Bounds.h"
#include "platform/core/Component.h"

namespace engine {
class Transform;
}
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class Goal : public engine::Component {
public:
    int Team = 0;                                // not read
    bool BallInGoal = false;                     // recomputed every frame, never latched here
    engine::Bounds bound;                              // world box of the goal's own collider, taken on the first frame
    engine::Transform* ParticlePoint = nullptr;  // where the goal effect shows
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static constexpr float ParticleLifetime = 2.0f;

    void CreateGoalParticle();

    void Start() override;
    void Update() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
