// Labels of the screens around the match (match end, competitions, coins, adverts, review), by
// stable text id; the words live in the language tables (content/languages). A label built
// here is named after its text id and follows the interface language.
#pragma once
#include <string>
#include <string_view>

#include "platform/gui/FontStyle.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::UI::ScreenTexts {

// The text of an id in the current language; an unknown id shows as itself, so a missing
// entry is visible.
const std::string& Text(std::string_view textId);

// A fixed label on a new element named after the text id, anchored in `parent` like
// UiBuilder::Anchored.
engine::Text* Label(engine::Transform* parent, std::string_view textId, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white(), engine::FontStyle style = engine::FontStyle::Normal);

// Gives a label made by Label another text id: shown at once and kept on language switches.
void SetTextId(engine::Text* label, std::string_view textId);

}  // namespace Varnel::Dorvalo::UI::ScreenTexts
