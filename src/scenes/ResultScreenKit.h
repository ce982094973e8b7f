// The look of the result screens of a match: veil, card, title, pictures, the coin and buttons.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/FontStyle.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::ResultScreenKit {

inline constexpr engine::Vector2 Middle{0.5f, 0.5f};
inline constexpr engine::Vector2 Top{0.5f, 1};
inline const engine::Color Ink{1, 1, 1, 1};
inline const engine::Color Muted{0.72f, 0.78f, 0.86f, 1};
inline const engine::Color Gold{0.98f, 0.8f, 0.3f, 1};

// A hidden full-screen panel on the canvas.
engine::GameObject* Screen(engine::Transform* canvas, const std::string& name);
void Veil(engine::Transform* screen);
// A hidden full-screen page with the night-pitch gradient behind it.
engine::GameObject* Page(engine::Transform* canvas, const std::string& name);
engine::Transform* Card(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size, engine::Color fill = {0.08f, 0.12f, 0.2f, 0.94f});
void Title(engine::Transform* card, std::string_view textId);
engine::Image* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size);
void Coin(engine::Transform* parent, engine::Vector2 position, float size);
// A plain label whose text code sets, following the language's font and reading side.
engine::Text* Value(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = Ink, engine::FontStyle style = engine::FontStyle::Normal);
engine::Button* TextButton(engine::Transform* parent, const std::string& handler, std::string_view textId,
                           engine::Vector2 position, std::function<void()> onClick,
                           engine::Vector2 anchor = Middle);

}  // namespace Varnel::Dorvalo::ResultScreenKit
