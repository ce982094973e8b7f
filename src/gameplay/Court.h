// The pitch: its half-size and the two goals, the geometry every positional rule refers to.
#pragma once
#include <vector>

#include "gameplay/PitchRect.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Varnel::Dorvalo::Gameplay {

class Goal;

class Court : public engine::Component {
public:
    PitchRect FieldBorder;                  // computed on the first frame from FieldSize
    Goal* GoalTrigger1 = nullptr;           // the goal at x = -FieldSize.x
    Goal* GoalTrigger2 = nullptr;           // the goal at x = +FieldSize.x
    engine::Vector3 FieldSize;              // goal lines at x = +-FieldSize.x, touch lines at z = +-FieldSize.z
    float GoalAreaRadius = 6.0f;            // keeper's goal area around each goal centre
    bool ShowBounds = false;                // authoring aid for the "Bound1" helpers; no effect in play
    std::vector<engine::GameObject*> CourtFloors;  // authoring data; not read by code

    static inline Court* MainCourt = nullptr;

    // Formation pair (depth, lateral) in [-1, 1] to a point on the pitch.
    engine::Vector3 GetPos(engine::Vector2 pos) const;
    // The same for a pair held in x (depth) and y (lateral) of a vector.
    engine::Vector3 GetPos(engine::Vector3 pos) const { return GetPos(engine::Vector2(pos.x, pos.y)); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
