// A localized picture: swaps the texture of a raw image, a material or a mesh renderer for the
// current language's texture of the same name. The component also follows later language
// switches, and puts the authored picture back in a language that has no version of it.
#pragma once
#include <memory>
#include <variant>

#include "platform/core/Component.h"
#include "platform/localization/LanguageListener.h"

namespace engine {
class Material;
class MeshRenderer;
class RawImage;
class Texture2D;
}  // namespace engine

namespace Varnel::Dorvalo::Localization {

// What a localized picture can be: nothing, one of the three kinds, or another component (an
// authoring error that is reported by its type's name).
using LocalizeTarget =
    std::variant<std::monostate, engine::RawImage*, engine::Material*, engine::MeshRenderer*, engine::Component*>;

class LocalizedAsset : public engine::Component, public engine::LanguageListener {
public:
    LocalizeTarget localizeTarget;

    void LocalizeAsset();
    static void LocalizeAsset(const LocalizeTarget& target);

    void Awake() override;
    void ChangedLanguage(int selectedLanguageCode) override;

private:
    std::shared_ptr<engine::Texture2D>* Slot() const;  // the target's texture, if it has one

    std::shared_ptr<engine::Texture2D> authored_;  // the picture as the scene made it
};

}  // namespace Varnel::Dorvalo::Localization
