// Pieces that footballers and the referee are dressed with alike.
#pragma once
#include "presentation/FigureLook.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class SkinnedMeshRenderer;
class Skeleton;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo {

class FigureParts {
public:
    // The skinned body on `bodyMesh`, with its five material slots (shirt, skin, shorts, socks,
    // detail) starting white; the skin slot takes the look's skin.
    static engine::SkinnedMeshRenderer* Body(engine::GameObject& bodyMesh, engine::Skeleton& skeleton,
                                             const FigureLook& look);
    static void Shadow(engine::GameObject& shadow, float size);
    // Poses are only worth making where something is drawn.
    static void Animate(engine::Animator* animator, engine::Animation* legacy, bool isReferee);
};

}  // namespace Varnel::Dorvalo
