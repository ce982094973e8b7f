// The words of the settings, controls, replay and statistics screens, by text id, in the
// interface language (the language tables in content/languages).
#pragma once
#include <string>
#include <string_view>

namespace Varnel::Dorvalo::UI {

// The text of `textId` in the current language; the id itself when the id is unknown.
const std::string& UiText(std::string_view textId);

}  // namespace Varnel::Dorvalo::UI
