// A rewarded-video offer on a button: the click asks the named video object for a video, and a
// video watched to the end grants this control's reward ("coin": coins and the coin-received
// notice; "gamedraw": the extra-time offer's 30 s more), saved at once.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
struct RewardData;
}  // namespace Varnel::Dorvalo::ScriptableObjects
namespace Varnel::Dorvalo::UI {
class ExteraTimeMenuUI;
}

namespace Varnel::Dorvalo::Economy {

class YodoVideoObject;

class RewardedAdsButton : public engine::Component {
public:
    std::string m_VideoObjectName;
    YodoVideoObject* m_TargetVideoObj = nullptr;  // found on the first frame
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    const ScriptableObjects::RewardData* m_Reward = nullptr;
    engine::Image* m_ImgVideo = nullptr;   // shown once a video has been requested
    engine::Text* m_TextLoading = nullptr;  // "Watch Ad" once a video has been requested
    // What the rewards act on (scene data): the coin-received notice and the extra-time offer.
    engine::GameObject* m_CoinReceiveMenuUI = nullptr;
    UI::ExteraTimeMenuUI* m_ExteraTimeMenuUI = nullptr;

    void OnClick();
    void RequestVideo();
    void HandleReward();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Varnel::Dorvalo::Economy
