// The desktop screens read the shared language tables.
#include "presentation/UiTexts.h"

#include "localization/CurrentLanguage.h"

namespace Varnel::Dorvalo::UI {

const std::string& UiText(std::string_view textId) { return Localization::Text(textId); }

}  // namespace Varnel::Dorvalo::UI
