// Canvas text localization.
#include "localization/LocalizedUIText.h"

#include "platform/gui/Text.h"

namespace Varnel::Dorvalo::Localization {

// Forwards each localization step to the canvas label. Text goes through the label's setter, while
// font, size and alignment are written straight to its fields; the label must outlive this
// strategy.
void LocalizedUIText::SetText(const std::string& text) { mText->SetText(text); }
void LocalizedUIText::SetFont(std::shared_ptr<const engine::Font> font) { mText->font = std::move(font); }
void LocalizedUIText::SetFontSize(int fontSize) { mText->fontSize = fontSize; }
void LocalizedUIText::SetAlignment(engine::TextAnchor alignment) { mText->alignment = alignment; }
engine::TextAnchor LocalizedUIText::GetAlignment() const { return mText->alignment; }

}  // namespace Varnel::Dorvalo::Localization
