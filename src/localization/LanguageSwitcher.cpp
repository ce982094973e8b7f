// Language chooser: configuration errors stop the step they are found in, with one error line.
#include "localization/LanguageSwitcher.h"

#include "localization/CurrentLanguage.h"
#include "platform/core/Debug.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Varnel::Dorvalo::Localization {

using engine::Debug;
using engine::LocalizationLibrary;
using engine::PlayerPrefs;

int LanguageSwitcher::CurrentIndex() const {
    for (size_t i = 0; i < languageInfos.size(); ++i)
        if (languageInfos[i].code == CurrentLanguage()) return int(i);
    return -1;
}

void LanguageSwitcher::Start() {
    const std::string fallback = languageInfos.empty() ? "" : std::string(CodeName(languageInfos[0].code));
    LocalizationLibrary::SetLanguage(PlayerPrefs::GetString(CurrentLanguageKey, fallback));
    // Looks up what the library now holds, not what was asked for, so a current language missing
    // from the list ends in the error and leaves the preview untouched.
    const int current = CurrentIndex();
    if (current < 0) {
        Debug::LogError("currentLanguage is not found in languageInfos.");
        return;
    }
    DisplayLanguageFlag(languageInfos[size_t(current)].flag, languageInfos[size_t(current)].name);
}

void LanguageSwitcher::SelectNextLanguage() {
    const int current = CurrentIndex();
    // An empty list also gives -1, so this return keeps the modulo below from dividing by zero.
    if (current < 0) {
        Debug::LogError("Selecting Next Language failed.");
        return;
    }
    // With two languages, index 1 gives (1 + 1) % 2 = 0, back to the first.
    const LanguageData& next = languageInfos[(size_t(current) + 1) % languageInfos.size()];
    LocalizationLibrary::SetLanguage(next.code);
    DisplayLanguageFlag(next.flag, next.name);
    const std::string name(CodeName(next.code));
    // Stored as the code's name, not its number, because Start passes the stored string to
    // SetLanguage as a name.
    PlayerPrefs::SetString(CurrentLanguageKey, name);
    PlayerPrefs::Save();
    Debug::Log("Language switched to " + name);
}

void LanguageSwitcher::DisplayLanguageFlag(const std::shared_ptr<engine::Sprite>& flag, const std::string& name) {
    // The flag is handled first: without its image the name is not updated either, while a missing
    // name label still leaves the new flag showing.
    if (!languageFlagPreview) {
        Debug::LogError("Language flag preview is null.");
        return;
    }
    languageFlagPreview->sprite = flag;
    if (!languageNamePreview) {
        Debug::LogError("Language name preview is null.");
        return;
    }
    languageNamePreview->SetText(name);
}

}  // namespace Varnel::Dorvalo::Localization
