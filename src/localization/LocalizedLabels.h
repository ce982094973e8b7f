// Shorthand for screen builders: canvas labels that follow the interface language. A screen is
// described once, left to right, in English terms; Farsi mirrors it (see CanvasSystem's layout
// direction) and these labels take the Farsi text and font, and their alignment trades sides
// with the layout (a left-aligned label reads from the right; a right-aligned one, such as the
// second team's name, moves to the left edge).
#pragma once
#include <string_view>

#include "platform/gui/FontStyle.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::Localization {

class LocalizedText;

class LocalizedLabels {
public:
    // A label showing the text of `textId` in the current language, and in every later one.
    static engine::Text* Add(engine::RectTransform* element, std::string_view textId, int fontSize,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                             engine::Color color = engine::Color::white(),
                             engine::FontStyle style = engine::FontStyle::Normal);
    // A label whose words the code sets (a team's name, a score): it follows only the
    // language's font and reading side.
    static engine::Text* AddFollowing(engine::RectTransform* element, int fontSize,
                                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                      engine::Color color = engine::Color::white(),
                                      engine::FontStyle style = engine::FontStyle::Normal);

    // The same for a label that exists already.
    static LocalizedText* Localize(engine::Text* text, std::string_view textId);
    static LocalizedText* Follow(engine::Text* text);
};

}  // namespace Varnel::Dorvalo::Localization
