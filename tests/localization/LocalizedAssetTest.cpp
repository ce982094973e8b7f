// Localized pictures: swapped by name for the current language and back, on every kind of
// target, with the two errors.
#include <memory>
#include <utility>

#include "localization/LocalizedAsset.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/Text.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "localization/LocalizationFixture.h"

namespace LocalizationTest {
namespace {

using L::LocalizedAsset;

// Checks that a localized picture target takes the current language's picture of the same name,
// and gets its authored one back when the new language has none. The fixture registers a single
// Farsi picture named "Title", so a target showing "Title" changes on the switch to Farsi and one
// showing "Crest" does not. One test drives live components through language switches; the other
// calls the static LocalizeAsset directly and reads the log.
std::shared_ptr<engine::Texture2D> Picture(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->name = name;
    return texture;
}

class LocalizedAssetTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        farsiTitle = Picture("Title");
        engine::LocalizationLibrary::AddPicture(L::Farsi, farsiTitle);
    }
    // Built as a scene would: the target is set before the component wakes.
    LocalizedAsset* Localized(L::LocalizeTarget target) {
        // Between BeginBuild and EndBuild the new component does not wake, so it finds its target
        // already assigned. Without the bracket it would wake with an empty one.
        engine::World::BeginBuild();
        auto* asset = engine::GameObject::Create("Picture")->AddComponent<LocalizedAsset>();
        asset->localizeTarget = target;
        engine::World::EndBuild();
        return asset;
    }
    std::shared_ptr<engine::Texture2D> farsiTitle;
};

TEST_F(LocalizedAssetTest, EachKindTakesTheLanguagesPictureAndGivesItBack) {
    // Shares its name with farsiTitle but is a separate object. The checks below compare pointers,
    // so they prove that the texture itself was replaced and later put back.
    const auto title = Picture("Title");
    auto* image = engine::GameObject::Create("Image")->AddComponent<engine::RawImage>();
    image->texture = title;
    engine::Material material;
    material.mainTexture = title;
    auto* renderer = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>());
    renderer->material()->mainTexture = title;
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::RawImage>();
    other->texture = Picture("Crest");  // no Farsi version

    Localized(image);
    Localized(&material);
    Localized(renderer);
    Localized(other);
    L::SetCurrentLanguage(L::Farsi);
    EXPECT_EQ(image->texture, farsiTitle);
    EXPECT_EQ(material.mainTexture, farsiTitle);
    EXPECT_EQ(renderer->material()->mainTexture, farsiTitle);
    EXPECT_EQ(other->texture->name, "Crest");
    L::SetCurrentLanguage(L::English);
    EXPECT_EQ(image->texture, title) << "English has no picture of its own: the authored one comes back";
    EXPECT_EQ(material.mainTexture, title);
}

TEST_F(LocalizedAssetTest, AMissingTargetOrAnotherKindIsReported) {
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    // The first two cases are an empty target and a typed null pointer, and both must give the
    // same message. The casts choose which pointer kind the target holds.
    const std::pair<L::LocalizeTarget, const char*> cases[] = {
        {L::LocalizeTarget{}, "LocalizedAsset target is null"},
        {static_cast<engine::RawImage*>(nullptr), "LocalizedAsset target is null"},
        {static_cast<engine::Component*>(text), "Could not localize this object type: engine::Text"},
    };
    for (const auto& [target, error] : cases) {
        // A fresh capture for each case, since the first two expect the same words and an earlier
        // report must not satisfy a later check.
        engine::Debug::Capture log;
        LocalizedAsset::LocalizeAsset(target);
        EXPECT_TRUE(log.Contains(error)) << log.Text();
    }
}

}  // namespace
}  // namespace LocalizationTest
