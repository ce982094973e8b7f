// Every text id a scene gives its labels has a text in every language table, and every label's
// words fit their element: each registered scene is built (inactive screens included) and its
// labels are read.
#include <set>
#include <string>

#include "localization/CurrentLanguage.h"
#include "localization/LocalizedText.h"
#include "platform/core/Debug.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/render/Screen.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

using engine::LocalizationLibrary;

class SceneTextIds : public StadiumMatch {
protected:
    void TearDown() override {
        engine::PlatformInfo::SetTouch(false);
        LocalizationLibrary::SetLanguage(Varnel::Dorvalo::Localization::English);
        StadiumMatch::TearDown();
    }
};

TEST_F(SceneTextIds, EveryTextIdOfEverySceneIsInEveryTable) {
    engine::PlatformInfo::SetTouch(true);  // the touch controls too
    LocalizationLibrary::EnsureLoaded();
    const std::vector<int> codes = LocalizationLibrary::Codes();
    ASSERT_GE(codes.size(), 2u);
    size_t labels = 0;
    for (const std::string& scene : engine::SceneManager::Names()) {
        // Words the code looks up by id while building and starting a screen count too.
        engine::Debug::Capture log;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)) << scene;
        Step(1);
        EXPECT_FALSE(log.Contains("No text for")) << scene << ": " << log.Text();
        std::set<std::string> missing;
        for (const auto& object : engine::World::Objects())
            for (const auto& component : object->components()) {
                const auto* label = dynamic_cast<const Varnel::Dorvalo::Localization::LocalizedText*>(component.get());
                if (!label || !label->text) continue;
                ++labels;
                for (int code : codes)
                    if (!LocalizationLibrary::HasText(code, label->textId))
                        missing.insert(std::string(LocalizationLibrary::CodeName(code)) + " '" + label->textId + "'");
            }
        for (const std::string& m : missing) ADD_FAILURE() << scene << ": no text for " << m;
    }
    EXPECT_GT(labels, 0u) << "the scenes have localized labels to check";
}

// A translation longer than its English words must not run out of its label: every label of
// every scene, every screen shown, laid out at 1280x720 in each language.
TEST_F(SceneTextIds, EveryLabelFitsItsElementInEveryLanguage) {
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    LocalizationLibrary::EnsureLoaded();
    ASSERT_GE(LocalizationLibrary::Codes().size(), 2u);
    for (int code : LocalizationLibrary::Codes()) {
        LocalizationLibrary::SetLanguage(code);
        for (const std::string& scene : engine::SceneManager::Names()) {
            ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)) << scene;
            Step(1);
            std::vector<engine::GameObject*> all;
            for (const auto& object : engine::World::Objects()) all.push_back(object.get());
            for (engine::GameObject* object : all) object->SetActive(true);
            engine::CanvasSystem::Layout();
            for (engine::GameObject* object : all) {
                const auto* label = object->GetComponent<engine::Text>();
                const auto* rect = object->GetComponent<engine::RectTransform>();
                if (!label || !rect || label->text.empty()) continue;
                const float width = engine::GuiText::Measure(label->text, label->Style(*rect)).width;
                EXPECT_LE(width, rect->rect().width * rect->canvasScale() + 1)
                    << LocalizationLibrary::CodeName(code) << " " << scene << ": '" << label->text << "' in "
                    << rect->transform()->parent()->gameObject()->name << "/" << object->name;
            }
        }
    }
}

}  // namespace
}  // namespace StadiumTest
