// The language chooser: on its first frame it switches to the stored language (or the first it
// offers) and shows that language's flag and name; its control steps to the next language,
// wrapping, and stores the choice under "CURRENT_LANGUAGE".
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "localization/LanguageData.h"
#include "platform/core/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::Localization {

class LanguageSwitcher : public engine::Component {
public:
    static constexpr const char* CurrentLanguageKey = "CURRENT_LANGUAGE";

    std::vector<LanguageData> languageInfos;  // in cycling order
    engine::Image* languageFlagPreview = nullptr;
    engine::Text* languageNamePreview = nullptr;

    void Start() override;
    void SelectNextLanguage();
    void DisplayLanguageFlag(const std::shared_ptr<engine::Sprite>& flag, const std::string& name);

private:
    // The first offered language with the current code, or -1.
    int CurrentIndex() const;
};

}  // namespace Varnel::Dorvalo::Localization
