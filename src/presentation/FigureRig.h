// The match figures' skeleton: where each joint sits at rest (figure space: feet on y = 0,
// facing +Z, right hand at +X), and the bone nodes made for it under a figure's body node.
#pragma once
#include "platform/anim/HumanBone.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Skeleton;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo {

class FigureRig {
public:
    // The joint's rest position in figure space.
    static engine::Vector3 Joint(engine::HumanBone bone);

    // Makes the bone nodes under `body` and binds them to a Skeleton on `root`. Nodes that the
    // figure already has (its spine, its head) are passed in and become those bones, so what
    // hangs from them follows the pose.
    static engine::Skeleton* Build(engine::GameObject* root, engine::Transform* body, engine::Transform* spine,
                                   engine::Transform* head);
};

}  // namespace Varnel::Dorvalo
