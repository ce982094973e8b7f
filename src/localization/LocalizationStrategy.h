// How a localized label reaches the text it drives: a canvas text or a text mesh in the world.
#pragma once
#include <memory>
#include <string>

#include "platform/text/Font.h"
#include "platform/text/TextAnchor.h"

namespace Varnel::Dorvalo::Localization {

class LocalizationStrategy {
public:
    virtual ~LocalizationStrategy() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetFont(std::shared_ptr<const engine::Font> font) = 0;
    virtual void SetFontSize(int fontSize) = 0;
    virtual void SetAlignment(engine::TextAnchor alignment) = 0;
    virtual engine::TextAnchor GetAlignment() const = 0;
};

}  // namespace Varnel::Dorvalo::Localization
