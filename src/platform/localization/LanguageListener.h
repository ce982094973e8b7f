// A component that follows the interface language: after every switch the localization library
// calls ChangedLanguage on each enabled listener of every active object.
#pragma once

namespace engine {

class LanguageListener {
public:
    virtual void ChangedLanguage(int languageCode) = 0;

protected:
    ~LanguageListener() = default;
};

}  // namespace engine
