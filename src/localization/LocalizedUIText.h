// The localization strategy of a canvas text: text, font, size and alignment of that label.
#pragma once
#include "localization/LocalizationStrategy.h"

namespace engine {
class Text;
}

namespace Varnel::Dorvalo::Localization {

class LocalizedUIText : public LocalizationStrategy {
public:
    explicit LocalizedUIText(engine::Text* text) : mText(text) {}

    void SetText(const std::string& text) override;
    void SetFont(std::shared_ptr<const engine::Font> font) override;
    void SetFontSize(int fontSize) override;
    void SetAlignment(engine::TextAnchor alignment) override;
    engine::TextAnchor GetAlignment() const override;

    engine::Text* mText;
};

}  // namespace Varnel::Dorvalo::Localization
