// A stadium's advertising and analytics: the glue that shows the interstitial on leaving the
// match, and on touch platforms the rewarded video behind the extra-time offer's "Yes".
#include <vector>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "economy/RewardedAdsButton.h"
#include "economy/YodoVideoObject.h"
#include "gameplay/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/ExteraTimeMenuUI.h"
#include "scenes/match/MatchScreens.h"
#include "services/AppMetricaLogingEvents.h"
#include "services/YodoControl.h"

namespace Varnel::Dorvalo::MatchScreens {
namespace {
constexpr const char* ExtraTimeVideoName = "ExtraTimeVideo";

const ScriptableObjects::RewardData* RewardOfType(const char* type) {
    for (const ScriptableObjects::RewardData& reward : ScriptableObjects::Content::Main().m_Rewards)
        if (reward.m_Type == type) return &reward;
    return nullptr;
}

engine::Button* ButtonNamed(engine::GameObject* screen, const char* name) {
    std::vector<engine::Button*> buttons;
    screen->GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons)
        if (button->gameObject()->name == name) return button;
    return nullptr;
}

// The offer's "Yes" asks for a video; watched to the end, it grants the 30 s more.
void AttachExtraTimeVideo(Gameplay::GameControl& match) {
    if (!match.m_ExteraTimeMenuUI || !engine::PlatformInfo::IsTouch()) return;
    engine::Button* yes = ButtonNamed(match.m_ExteraTimeMenuUI, "Yes");
    if (!yes) return;
    auto* control = yes->gameObject()->AddComponent<Economy::RewardedAdsButton>();
    control->m_VideoObjectName = ExtraTimeVideoName;
    control->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    control->m_Reward = RewardOfType("gamedraw");
    control->m_ExteraTimeMenuUI = match.m_ExteraTimeMenuUI->GetComponent<UI::ExteraTimeMenuUI>();
    yes->onClick.AddListener("RequestVideo", [control] { control->OnClick(); });
}
}  // namespace

void BuildMatchAdvertising(Gameplay::GameControl& match) {
    engine::GameObject* services = engine::GameObject::Create("Services");
    auto* video = engine::GameObject::Create(ExtraTimeVideoName, services->transform())
                      ->AddComponent<Economy::YodoVideoObject>();
    services->AddComponent<Services::YodoControl>()->m_VideoObjects = {video};
    services->AddComponent<Services::AppMetricaLogingEvents>();
    AttachExtraTimeVideo(match);
}

}  // namespace Varnel::Dorvalo::MatchScreens
