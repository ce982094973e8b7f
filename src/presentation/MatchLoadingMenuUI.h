// The loading screen of the menu scene: the two teams while the stadium of the chosen pitch
// loads in the background, shown for at least 4 s, with the load's progress in whole percent.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace engine {
class AsyncOperation;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class MatchLoadingMenuUI : public engine::Component {
public:
    engine::Text* LoadingText = nullptr;
    engine::RectTransform* LoadingBar = nullptr;  // its right edge follows the load's progress
    std::shared_ptr<engine::AsyncOperation> AsOp;
    float StartTime = 0;
    std::string Native_Banner_ZONE_ID;  // an ad placement id (a setting); not read here
    std::array<engine::Image*, 2> TeamLogos{};
    engine::Text* PlayerTeamTitle = nullptr;
    engine::Text* OpponentTeamTitle = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static constexpr float MinimumSeconds = 4;

    void RequestNativeBannerAd() {}

    // Each showing starts the load of the stadium for the stored pitch.
    void OnEnable() override;
    void Update() override;

private:
    int percentShown_ = -1;
};

}  // namespace Varnel::Dorvalo::UI
