// Flat meshes laid on the grass: blob shadows, the rings under controlled footballers, the pass
// arrow and the landing-point target. All face up (+Y) at y = 0 of their object.
#pragma once
#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace Varnel::Dorvalo {

class GroundMarks {
public:
    static const std::shared_ptr<engine::Mesh>& Blob();    // 1 x 1 quad
    static const std::shared_ptr<engine::Mesh>& Ring();    // radius 0.8, band 0.12
    static const std::shared_ptr<engine::Mesh>& Arrow();   // 1.2 long along +Z, centred
    static const std::shared_ptr<engine::Mesh>& Target();  // two rings and a dot, radius 0.7

    // A ground-hugging unlit material that stays visible through the grass it lies on.
    static std::shared_ptr<engine::Material> Paint(engine::Color color);

    // Gives `object` a renderer for `mesh`, scaled by `size`.
    static void Dress(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh,
                      std::shared_ptr<engine::Material> material, float size = 1.0f);
};

}  // namespace Varnel::Dorvalo
