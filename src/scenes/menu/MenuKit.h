// The look of the menu and match screens, shared by every screen builder: panels over the
// canvas, the night-pitch backdrop, cards, titles, labels and buttons in the game's colours.
// Fixed labels show their text id's words in the interface language and are named after the id;
// buttons are named after their handler, so scripts and tests click them by that name.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "menus/older/MenuKitTypes.h"
#include "platform/core/GameObject.h"
#include "platform/gui/FontStyle.h"
#include "platform/gui/SpritePainter.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::MenuKit {

using engine::Vector2;

// Anchor points of a parent, as fractions.
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 Bottom{0.5f, 0};
inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 BottomLeft{0, 0};
inline constexpr Vector2 BottomRight{1, 0};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 Right{1, 0.5f};

namespace Colors {
inline const engine::Color Ink{1, 1, 1, 1};
inline const engine::Color Muted{0.72f, 0.78f, 0.86f, 1};
inline const engine::Color Gold{0.98f, 0.8f, 0.3f, 1};
inline const engine::Color Dark{0.06f, 0.08f, 0.12f, 1};
inline const engine::Color Accent{0.2f, 0.78f, 0.45f, 1};
}  // namespace Colors

enum class ButtonLook { Primary, Secondary, Danger };

// A screen panel named `name`, stretched over `parent` (a canvas), hidden unless `shown`.
engine::GameObject* Screen(const std::string& name, engine::Transform* parent, bool shown = false);
// A screen panel carrying its component, stored in the controller's `field`, with the shared
// assets the component declares (m_Contents, m_DataStorage) set.
template <class T>
T* ScreenWith(const std::string& name, engine::Transform* parent, engine::GameObject*& field, bool shown = false) {
    field = Screen(name, parent, shown);
    T* component = field->AddComponent<T>();
    if constexpr (requires { component->m_Contents; }) component->m_Contents = &ScriptableObjects::Content::Main();
    if constexpr (requires { component->m_DataStorage; })
        component->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    return component;
}
// Night-pitch gradient with faint pitch markings, over the whole of `screen`.
void Backdrop(engine::Transform* screen);
// A dimming veil over whatever lies below (dialogs and the pause screen over a match).
void Veil(engine::Transform* screen, float alpha = 0.6f);
// A rounded, bordered panel.
engine::RectTransform* Card(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size, engine::Color fill = {0.08f, 0.12f, 0.2f, 0.9f});
// The screen's heading, top centre.
engine::Text* Title(engine::Transform* screen, std::string_view textId);

// A label whose words code sets (named `name`); it follows the language's font and side.
engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::FontStyle style = engine::FontStyle::Normal, engine::Color colour = Colors::Ink);
// A label showing the words of `textId` in the interface language (named `textId`).
engine::Text* FixedLabel(std::string_view textId, engine::Transform* parent, Vector2 anchor, Vector2 position,
                         Vector2 size, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                         engine::FontStyle style = engine::FontStyle::Normal, engine::Color colour = Colors::Ink);

// A rounded button named `handler` with a caption from `textId`, running `onClick`.
engine::Button* TextButton(const std::string& handler, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, std::string_view textId, std::function<void()> onClick,
                           ButtonLook look = ButtonLook::Primary);
// The Back and Next buttons along the bottom of a screen; Next is captioned `nextId`.
void BackAndNext(engine::Transform* screen, std::function<void()> back, std::function<void()> next,
                 std::string_view nextId = "NEXT");
// A round button with an icon; without `onClick` the screen attaches its handler itself.
engine::Button* IconButton(const std::string& handler, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           float size, engine::IconShape icon, std::function<void()> onClick);
// A picture element (a flag, a ball, a portrait) that keeps its sprite's proportions.
engine::Image* Picture(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size);
// An entrance for `element` (slide in from the right, grow, or spin in) after `delay` seconds.
void Entrance(engine::RectTransform* element, UI::AnimationTypes type, float delay = 0);
// A labelled horizontal slider from 0 to 1.
engine::Slider* LabelledSlider(const std::string& name, std::string_view textId, engine::Transform* parent,
                               Vector2 anchor, Vector2 position, float width);

}  // namespace Varnel::Dorvalo::MenuKit
