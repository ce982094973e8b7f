// Picture swaps by texture name.
#include "localization/LocalizedAsset.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Debug.h"
#include "platform/gui/RawImage.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Varnel::Dorvalo::Localization {
namespace {

std::string TypeName(const engine::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and then
    // released with free, which accepts the null of a failed call. On failure the mangled name is
    // used.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

// Returns the address of the owner's own texture pointer so that callers can swap the picture in
// place; it is valid only while that owner lives. Null means an empty target, a renderer without a
// material or a type with no texture. get_if yields a pointer to the held pointer, hence the
// double dereference.
std::shared_ptr<engine::Texture2D>* TextureSlot(const LocalizeTarget& target) {
    if (auto* const* image = std::get_if<engine::RawImage*>(&target)) return *image ? &(*image)->texture : nullptr;
    if (auto* const* material = std::get_if<engine::Material*>(&target)) return *material ? &(*material)->mainTexture : nullptr;
    if (auto* const* renderer = std::get_if<engine::MeshRenderer*>(&target)) {
        engine::Material* material = *renderer ? (*renderer)->material() : nullptr;
        return material ? &material->mainTexture : nullptr;
    }
    return nullptr;
}

}  // namespace

void LocalizedAsset::LocalizeAsset(const LocalizeTarget& target) {
    const bool missing = std::visit(
        [](const auto& held) {
            // The empty alternative cannot be compared with nullptr, so it needs its own
            // compile-time branch.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return true;
            else
                return held == nullptr;
        },
        target);
    if (missing) {
        engine::Debug::LogError("LocalizedAsset target is null");
        return;
    }
    // Null pointers were turned away above, so the dereference for the type name has an object to
    // read.
    if (auto* const* other = std::get_if<engine::Component*>(&target)) {
        engine::Debug::LogError("Could not localize this object type: " + TypeName(**other));
        return;
    }
    std::shared_ptr<engine::Texture2D>* slot = TextureSlot(target);
    if (!slot || !*slot) return;
    // Without a match the slot keeps the picture it has.
    if (auto localized = engine::LocalizationLibrary::FindPicture((*slot)->name)) *slot = std::move(localized);
}

std::shared_ptr<engine::Texture2D>* LocalizedAsset::Slot() const { return TextureSlot(localizeTarget); }

void LocalizedAsset::LocalizeAsset() {
    // Each language looks the picture up under the authored picture's name, so a language
    // without its own version shows the authored one again.
    if (std::shared_ptr<engine::Texture2D>* slot = Slot()) {
        // Captured once, from the first non-empty slot. Later the slot may hold a localized
        // picture, and taking that one would lose the authored name used for each lookup.
        if (!authored_) authored_ = *slot;
        *slot = authored_;
    }
    // Called even when there is no slot, so that an empty or unsupported target still logs its
    // error.
    LocalizeAsset(localizeTarget);
}

void LocalizedAsset::Awake() { LocalizeAsset(); }

void LocalizedAsset::ChangedLanguage(int) { LocalizeAsset(); }

}  // namespace Varnel::Dorvalo::Localization
