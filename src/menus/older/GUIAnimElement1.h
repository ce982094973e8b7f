// A floating text or picture of the immediate-mode GUI that grows and fades over its life, then
// is destroyed: its node's position is its place in pixels, its scale its size.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

namespace engine {
struct GUISkin;
class Texture2D;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class GUIAnimElement1 : public engine::Component {
public:
    engine::GUISkin* skin = nullptr;
    std::string Text;
    const engine::Texture2D* Background = nullptr;
    float LifeTime = 2;
    float Life = 0;
    float FontSize = 0.04f;  // of the screen width
    float StartScale = 1, EndScale = 1, Scale = 1;
    engine::Color StartTextColor = engine::Color::white();
    engine::Color EndTextColor = engine::Color::white();
    engine::Color TextColor = engine::Color::white();
    engine::Vector3 Velocity;  // pixels per second

    static constexpr int GuiDepth = 10;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace Varnel::Dorvalo::UI
