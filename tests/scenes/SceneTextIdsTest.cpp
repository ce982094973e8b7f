// Every text id a scene gives its labels has a text in every language table: each registered
// scene is built (inactive screens included) and its localized labels are read.
#include <set>
#include <string>

#include "localization/LocalizedText.h"
#include "platform/core/Debug.h"
#include "platform/localization/LocalizationLibrary.h"
#include "platform/services/PlatformInfo.h"
#include "scenes/StadiumFixture.h"

namespace StadiumTest {
namespace {

using engine::LocalizationLibrary;

class SceneTextIds : public StadiumMatch {
protected:
    void TearDown() override {
        engine::PlatformInfo::SetTouch(false);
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

}  // namespace
}  // namespace StadiumTest
