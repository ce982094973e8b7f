// Shorthand for scene builders that assemble canvas screens in code: an element is a scene
// object with a RectTransform; graphics and controls go on elements. Anchors and pivots are
// fractions of the parent, positions and sizes canvas units (y up).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/FontStyle.h"
#include "platform/gui/Image.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class RectTransform;
class Slider;
class Sprite;
class Text;
class Transform;

class UiBuilder {
public:
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);

    // An element filling its parent (`inset` units in from each edge).
    static RectTransform* Stretched(const std::string& name, Transform* parent, float inset = 0);
    // An element anchored at one point of its parent, pivoting about the same point of itself.
    static RectTransform* Anchored(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size);

    static Image* AddImage(RectTransform* element, std::shared_ptr<Sprite> sprite, Color color = Color::white(),
                           Image::Type type = Image::Type::Simple);
    static Text* AddText(RectTransform* element, std::string_view text, int fontSize,
                         TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::white(),
                         FontStyle style = FontStyle::Normal);
    // A button on the element, tinting the element's graphic.
    static Button* AddButton(RectTransform* element);

    // A horizontal slider: a track, a fill and a round handle, from 0 to 1.
    static Slider* CreateSlider(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                Vector2 size, Color track, Color fill, Color handle);
};

}  // namespace engine
